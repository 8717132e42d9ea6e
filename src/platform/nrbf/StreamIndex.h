#pragma once

#include "platform/nrbf/Graph.h"
#include "platform/nrbf/IdTable.h"
#include "platform/nrbf/ReadLimits.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::nrbf {

// The declared type of a member or of an array's elements; names point into the stream.
struct IndexType {
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Null;  // Primitive and PrimitiveArray
    std::string_view className;                     // SystemClass and Class
    std::int32_t libraryId = 0;                     // Class
};

struct IndexClass {
    std::string_view name;
    std::uint32_t firstMember = 0;  // into StreamIndex::memberNames and memberTypes
    std::uint32_t memberCount = 0;
    bool hasMemberTypes = false;    // else the member types are left at their defaults
    bool system = false;
    std::int32_t libraryId = 0;
};

// One object record. Members and elements are a run of StreamIndex::values;
// packed primitive elements and string text point into the stream.
struct IndexObject {
    Object::Kind kind = Object::Kind::Class;
    RecordType record = RecordType::ClassWithMembersAndTypes;
    std::int32_t id = 0;
    std::uint32_t classIndex = 0;  // Class: into StreamIndex::classes
    std::uint32_t firstValue = 0;  // Class members; Array elements unless packed
    std::uint32_t valueCount = 0;

    BinaryArrayType arrayType = BinaryArrayType::Single;
    std::uint32_t firstDimension = 0;  // into StreamIndex::lengths and lowerBounds
    std::uint32_t rank = 0;
    IndexType elementType;
    std::int64_t elementCount = 0;
    std::string_view packed;  // fixed-size primitive elements, little-endian as read

    std::string_view text;  // String
};

// One MS-NRBF stream parsed into flat lists that point into its bytes: no
// allocation per object, and none at all once the lists have grown to a
// stream's size, since Parse keeps their room. Accepts and refuses exactly what
// Reader does (Reader builds its Graph from this), with the same messages.
class StreamIndex {
public:
    // `bytes` must outlive the index. Throws DecodeError.
    void Parse(std::string_view bytes, const ReadLimits& limits = {});

    const IndexObject* Find(std::int32_t id) const {
        std::uint32_t at = objectIndex.Find(id);
        return at == IdTable::Missing ? nullptr : &objects[at];
    }
    // The room kept between parses, in bytes.
    std::size_t Footprint() const;

    std::int32_t rootId = 0;
    std::vector<IndexObject> objects;  // in the order they were finished
    std::vector<Value> values;
    std::vector<IndexClass> classes;
    std::vector<std::string_view> memberNames;
    std::vector<IndexType> memberTypes;  // one per member name
    std::vector<std::int32_t> lengths;
    std::vector<std::int32_t> lowerBounds;
    std::vector<std::pair<std::int32_t, std::string_view>> libraries;  // in stream order
    std::vector<std::string_view> decimals;

private:
    friend class IndexParser;

    IdTable objectIndex;    // id → index into objects (Missing while the object is open)
    IdTable classById;      // id of an object → its class, for ClassWithId records
    IdTable libraryIndex;   // library id → index into libraries
    std::vector<std::pair<std::int32_t, std::size_t>> references;   // id, offset of the reference
    std::vector<std::pair<std::int32_t, std::size_t>> libraryUses;  // id, offset of the use
};

}  // namespace platform::nrbf
