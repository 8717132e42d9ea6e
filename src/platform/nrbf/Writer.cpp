/*
 * Turns a tree of OutValue into the bytes of one MS-NRBF stream. After the header and the single
 * library record, Run drains a queue of objects: writing one emits its record, and each nested
 * object met on the way is written as a reference and queued under a new id. Objects therefore
 * come out breadth-first, each after the reference that names it, except the root, which the
 * header names. The queue and the class table hold pointers into the caller's tree, which must not
 * change until Run returns.
 */
#include "platform/nrbf/Writer.h"

#include "platform/nrbf/ByteWriter.h"

#include <deque>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace platform::nrbf {

namespace {

constexpr std::int32_t RootId = 1;
constexpr std::int32_t LibraryId = 2;

class Emitter {
public:
    explicit Emitter(std::string_view libraryName) : libraryName(libraryName) {}

    std::string Run(const OutValue& root) {
        // Neither kind gets an object record with an id, so the header's root id would have
        // nothing to point to.
        if (root.kind == OutValue::Kind::Null || root.kind == OutValue::Kind::Primitive) {
            throw std::logic_error("the root of a stream must be an object or an array");
        }
        out.WriteByte(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
        out.WriteInt32(RootId);
        out.WriteInt32(-1);  // header id: no remoting headers
        out.WriteInt32(1);   // format version 1.0
        out.WriteInt32(0);
        out.WriteByte(static_cast<std::uint8_t>(RecordType::BinaryLibrary));
        out.WriteInt32(LibraryId);
        out.WriteString(libraryName);
        pending.emplace_back(RootId, &root);
        // If the root holds A and B, and A holds C, the order is root 1, A 3, B 4, C 5.
        while (!pending.empty()) {
            // Copies the pair, so id and value outlive the pop and whatever WriteObject appends to
            // the queue.
            auto [id, value] = pending.front();
            pending.pop_front();
            WriteObject(id, *value);
        }
        out.WriteByte(static_cast<std::uint8_t>(RecordType::MessageEnd));
        return out.Take();
    }

private:
    void Record(RecordType type) { out.WriteByte(static_cast<std::uint8_t>(type)); }

    // Used for both class members and array elements. Types that fall to the default are fully
    // told by their type byte, so nothing follows for them.
    void WriteAdditionalInfo(const MemberType& type) {
        switch (type.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: out.WriteByte(static_cast<std::uint8_t>(type.primitive)); break;
            case BinaryType::SystemClass: out.WriteString(type.className); break;
            case BinaryType::Class:
                out.WriteString(type.className);
                out.WriteInt32(LibraryId);
                break;
            default: break;
        }
    }

    void WritePrimitiveBits(const OutValue& value) {
        int size = PrimitiveSize(value.primitive);
        if (size == 0) throw std::logic_error("only fixed-size primitives can be written");
        out.WriteLittleEndian(value.bits, size);
    }

    // A value in a member or element slot that is not typed as a primitive.
    void WriteReferenceSlot(const OutValue& value) {
        switch (value.kind) {
            case OutValue::Kind::Null: Record(RecordType::ObjectNull); return;
            case OutValue::Kind::Primitive:
                Record(RecordType::MemberPrimitiveTyped);
                out.WriteByte(static_cast<std::uint8_t>(value.primitive));
                WritePrimitiveBits(value);
                return;
            default: {
                // The id is handed out per slot, before the object's record exists. Nothing looks
                // for equal objects, so two equal values become two records.
                std::int32_t id = nextId++;
                Record(RecordType::MemberReference);
                out.WriteInt32(id);
                pending.emplace_back(id, &value);
                return;
            }
        }
    }

    // Null and Primitive do not reach this point: Run refuses them as the root, and
    // WriteReferenceSlot writes them in place instead of queueing them.
    void WriteObject(std::int32_t id, const OutValue& value) {
        switch (value.kind) {
            case OutValue::Kind::Class: WriteClass(id, value); return;
            case OutValue::Kind::PrimitiveArray:
                Record(RecordType::ArraySinglePrimitive);
                out.WriteInt32(id);
                // The count and the bytes go out as they stand, so packed must already hold
                // exactly that many little-endian elements; three Int32 values take 12 bytes.
                out.WriteInt32(value.count);
                out.WriteByte(static_cast<std::uint8_t>(value.primitive));
                out.WriteBytes(value.packed);
                return;
            case OutValue::Kind::Array: WriteArray(id, value); return;
            default: throw std::logic_error("only objects and arrays are written as records");
        }
    }

    // The first instance of a class carries the full layout, and later ones name that instance's
    // id instead. If object 3 introduced the class, object 7 is written as ClassWithId, 7, 3 and
    // then its values.
    void WriteClass(std::int32_t id, const OutValue& value) {
        auto known = classIds.find(value.className);
        if (known != classIds.end()) {
            const OutValue& first = *known->second.second;
            // A reader applies the first instance's layout to these values, so a different one
            // would be misread.
            if (!SameMetadata(first, value)) {
                throw std::logic_error("class " + value.className + " written with two member layouts");
            }
            Record(RecordType::ClassWithId);
            out.WriteInt32(id);
            out.WriteInt32(known->second.first);
        } else {
            classIds.emplace(value.className, std::make_pair(id, &value));
            Record(RecordType::ClassWithMembersAndTypes);
            out.WriteInt32(id);
            out.WriteString(value.className);
            out.WriteInt32(static_cast<std::int32_t>(value.members.size()));
            for (const auto& member : value.members) out.WriteString(member.name);
            // All type bytes come before any additional info, both in member order. An Int32
            // member followed by a string member gives two type bytes, then one byte for the Int32
            // and nothing for the string.
            for (const auto& member : value.members) out.WriteByte(static_cast<std::uint8_t>(member.type.binaryType));
            for (const auto& member : value.members) WriteAdditionalInfo(member.type);
            out.WriteInt32(LibraryId);
        }
        for (const auto& member : value.members) {
            if (member.type.binaryType == BinaryType::Primitive) {
                // A declared primitive is written bare, with no record byte or type in front, so a
                // value of another size would shift everything after it.
                if (member.value.kind != OutValue::Kind::Primitive || member.value.primitive != member.type.primitive) {
                    throw std::logic_error("member " + member.name + " does not hold its declared primitive");
                }
                WritePrimitiveBits(member.value);
            } else {
                WriteReferenceSlot(member.value);
            }
        }
    }

    // Compares by position: the same members in another order count as a different layout, because
    // values are written without their names.
    static bool SameMetadata(const OutValue& a, const OutValue& b) {
        if (a.members.size() != b.members.size()) return false;
        for (std::size_t i = 0; i < a.members.size(); ++i) {
            const MemberType& x = a.members[i].type;
            const MemberType& y = b.members[i].type;
            if (a.members[i].name != b.members[i].name || x.binaryType != y.binaryType ||
                x.primitive != y.primitive || x.className != y.className) {
                return false;
            }
        }
        return true;
    }

    void WriteArray(std::int32_t id, const OutValue& value) {
        // Counts elements, not the records that follow; a run of nulls is one record but several
        // elements.
        auto length = static_cast<std::int32_t>(value.elements.size());
        if (value.elementType.binaryType == BinaryType::Primitive) {
            throw std::logic_error("primitive elements belong in a primitive array");
        }
        // The short record has no room for an element type, so it serves only plain object arrays;
        // the others state shape and element type in a BinaryArray.
        if (value.elementType.binaryType == BinaryType::Object && value.shape == BinaryArrayType::Single) {
            Record(RecordType::ArraySingleObject);
            out.WriteInt32(id);
            out.WriteInt32(length);
        } else {
            Record(RecordType::BinaryArray);
            out.WriteInt32(id);
            out.WriteByte(static_cast<std::uint8_t>(value.shape));
            out.WriteInt32(1);  // rank
            out.WriteInt32(length);
            out.WriteByte(static_cast<std::uint8_t>(value.elementType.binaryType));
            WriteAdditionalInfo(value.elementType);
        }
        // Folds neighbouring nulls into one record. The elements A, null, null, null, B become a
        // reference, one ObjectNullMultiple256 with count 3 and a reference, under a length of 5.
        for (std::size_t i = 0; i < value.elements.size();) {
            std::size_t nulls = 0;
            while (i + nulls < value.elements.size() && value.elements[i + nulls].kind == OutValue::Kind::Null) ++nulls;
            if (nulls == 0) {
                WriteReferenceSlot(value.elements[i]);
                ++i;
                continue;
            }
            // Picks the smallest form: one null takes 1 byte, 2 to 255 take 2 bytes since the
            // count fits in one, and 256 or more take 5.
            if (nulls == 1) {
                Record(RecordType::ObjectNull);
            } else if (nulls < 256) {
                Record(RecordType::ObjectNullMultiple256);
                out.WriteByte(static_cast<std::uint8_t>(nulls));
            } else {
                Record(RecordType::ObjectNullMultiple);
                out.WriteInt32(static_cast<std::int32_t>(nulls));
            }
            i += nulls;
        }
    }

    std::string_view libraryName;
    ByteWriter out;
    // Starts at 3, past the root and library ids, so that no queued object shares a number with
    // either.
    std::int32_t nextId = LibraryId + 1;
    std::deque<std::pair<std::int32_t, const OutValue*>> pending;
    // Maps a class name to the id and value of its first instance, the one whose record holds the
    // layout.
    std::unordered_map<std::string, std::pair<std::int32_t, const OutValue*>> classIds;
};

}  // namespace

// A new Emitter for each call, so ids and known classes start afresh and no stream refers to
// another's.
std::string Writer::Write(const OutValue& root) const {
    return Emitter(libraryName).Run(root);
}

}  // namespace platform::nrbf
