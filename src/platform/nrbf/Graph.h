#pragma once

#include "platform/nrbf/Format.h"

#include <cstddef>
#include <deque>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::nrbf {

// One member or array element as the stream holds it: nothing, a primitive value,
// or the id of an object record (which may come later in the stream).
struct Value {
    enum class Kind : std::uint8_t { Null, Primitive, Reference };

    Kind kind = Kind::Null;
    PrimitiveType primitive = PrimitiveType::Null;  // Primitive only
    std::int32_t id = 0;                            // Reference only
    // Primitive only: the value's bits as read, zero-extended (a Char holds its
    // code point, a Decimal the index of its text in Graph::decimals).
    std::uint64_t bits = 0;

    static Value Null() { return {}; }
    static Value Reference(std::int32_t id) {
        Value value;
        value.kind = Kind::Reference;
        value.id = id;
        return value;
    }
    static Value Primitive(PrimitiveType type, std::uint64_t bits) {
        Value value;
        value.kind = Kind::Primitive;
        value.primitive = type;
        value.bits = bits;
        return value;
    }
};

// The declared type of a member or of an array's elements.
struct MemberType {
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Null;  // Primitive and PrimitiveArray
    std::string className;                          // SystemClass and Class
    std::int32_t libraryId = 0;                     // Class
};

struct ClassMetadata {
    std::string name;
    std::vector<std::string> memberNames;
    bool hasMemberTypes = false;
    std::vector<MemberType> memberTypes;  // one per member when hasMemberTypes
    bool system = false;                  // a class of the runtime's own library
    std::int32_t libraryId = 0;           // when not a system class
};

// One object record: a class instance, an array or a string.
struct Object {
    enum class Kind : std::uint8_t { Class, Array, String };

    Kind kind = Kind::Class;
    std::int32_t id = 0;
    RecordType record = RecordType::ClassWithMembersAndTypes;  // the record that carried it

    // Class
    std::size_t metadata = 0;  // index into Graph::metadata
    std::vector<Value> members;

    // Array
    BinaryArrayType arrayType = BinaryArrayType::Single;
    std::vector<std::int32_t> lengths;      // one per dimension
    std::vector<std::int32_t> lowerBounds;  // one per dimension (zeros unless an offset array)
    MemberType elementType;
    std::int64_t elementCount = 0;
    // Fixed-size primitive elements stay packed as read (little-endian); every other
    // element kind is kept in `elements`.
    std::string packed;
    std::vector<Value> elements;

    // String
    std::string text;
};

// A whole stream: its objects by id, its libraries and the root.
struct Graph {
    std::int32_t rootId = 0;
    std::deque<Object> objects;  // a deque: growing it never moves the objects read so far
    std::unordered_map<std::int32_t, std::size_t> objectIndex;
    std::vector<ClassMetadata> metadata;
    std::unordered_map<std::int32_t, std::string> libraries;
    std::vector<std::string> decimals;

    const Object* Find(std::int32_t id) const {
        auto found = objectIndex.find(id);
        return found == objectIndex.end() ? nullptr : &objects[found->second];
    }
};

}  // namespace platform::nrbf
