/*
 * Appends the pieces of a serialized stream to one string, in the order of the calls. Byte, Int,
 * String and Raw write plain data, and the record methods put a type byte and the record's fields
 * together from them. Nearly every writer returns the builder, so a stream reads as one chain.
 * Class and most array methods write only the head of a record, and the caller then owes the
 * values or elements. Nothing checks ids, counts or order, which is what lets a chain describe a
 * broken stream.
 */
#pragma once

#include "platform/nrbf/Format.h"

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tests {

// Builds MS-NRBF streams byte by byte, so tests can hand the reader record kinds
// and faults that neither our writer nor any other writer would produce.
class StreamBuilder {
public:
    using RecordType = platform::nrbf::RecordType;
    using BinaryType = platform::nrbf::BinaryType;
    using PrimitiveType = platform::nrbf::PrimitiveType;

    // A member's declared type for class records with types.
    struct Member {
        std::string name;
        // Decides which of the fields below TypeInfo writes; the others are ignored.
        BinaryType type = BinaryType::Object;
        PrimitiveType primitive = PrimitiveType::Int32;  // Primitive, PrimitiveArray
        std::string className;                           // SystemClass, Class
        // Matches the default id of Library(), so simple streams need not name it.
        std::int32_t library = 2;                        // Class
    };
    // A member declared this way takes its value bare, for instance Int32(5) with no record around
    // it.
    static Member Prim(std::string name, PrimitiveType type) { return {std::move(name), BinaryType::Primitive, type, {}, 2}; }
    static Member PrimArray(std::string name, PrimitiveType type) {
        return {std::move(name), BinaryType::PrimitiveArray, type, {}, 2};
    }
    // The Int32 here is a filler that is never written: Object has no extra type information.
    static Member Obj(std::string name) { return {std::move(name), BinaryType::Object, PrimitiveType::Int32, {}, 2}; }
    static Member Cls(std::string name, std::string className, std::int32_t library = 2) {
        return {std::move(name), BinaryType::Class, PrimitiveType::Int32, std::move(className), library};
    }

    StreamBuilder& Byte(std::uint8_t value) {
        bytes.push_back(static_cast<char>(value));
        return *this;
    }
    StreamBuilder& Record(RecordType type) { return Byte(static_cast<std::uint8_t>(type)); }
    // Writes the lowest byte first and drops whatever lies above size bytes: Int(0xFFFE, 2) gives
    // FE FF. The size must not exceed 8, since shifting a 64-bit value further is undefined.
    StreamBuilder& Int(std::uint64_t value, int size) {
        for (int i = 0; i < size; ++i) Byte(static_cast<std::uint8_t>(value >> (8 * i)));
        return *this;
    }
    StreamBuilder& Int32(std::int32_t value) { return Int(static_cast<std::uint32_t>(value), 4); }
    StreamBuilder& Single(float value) { return Int(std::bit_cast<std::uint32_t>(value), 4); }
    StreamBuilder& Double(double value) { return Int(std::bit_cast<std::uint64_t>(value), 8); }
    // The prefix counts bytes, not characters, in groups of seven bits with the lowest first; the
    // high bit says another group follows. A text of 200 bytes starts with C8 01.
    StreamBuilder& String(std::string_view text) {
        auto length = static_cast<std::uint32_t>(text.size());
        // The test comes after the body so that an empty text still gets its single zero byte of
        // length.
        do {
            std::uint8_t part = length & 0x7F;
            length >>= 7;
            Byte(length != 0 ? (part | 0x80) : part);
        } while (length != 0);
        bytes.append(text);
        return *this;
    }
    // Adds no length. A literal passed here ends at its first zero byte, so write zeros with Byte.
    StreamBuilder& Raw(std::string_view raw) {
        bytes.append(raw);
        return *this;
    }

    // The -1 is the header id, and 1 and 0 are the major and minor format version. The root should
    // be the id of an object that follows.
    StreamBuilder& Header(std::int32_t root = 1) {
        return Record(RecordType::SerializedStreamHeader).Int32(root).Int32(-1).Int32(1).Int32(0);
    }
    StreamBuilder& Library(std::int32_t id = 2, std::string_view name = "Test.Lib") {
        return Record(RecordType::BinaryLibrary).Int32(id).String(name);
    }
    StreamBuilder& End() { return Record(RecordType::MessageEnd); }

    // ClassInfo (+ MemberTypeInfo) (+ LibraryId) of a class record; the member
    // values follow with the other calls.
    StreamBuilder& Class(RecordType kind, std::int32_t id, std::string_view name, const std::vector<Member>& members,
                         std::int32_t library = 2) {
        Record(kind).Int32(id).String(name).Int32(static_cast<std::int32_t>(members.size()));
        // Names, type codes and extra type information go out in three separate passes, because
        // the format groups them by kind and not by member.
        for (const auto& member : members) String(member.name);
        bool withTypes = kind == RecordType::ClassWithMembersAndTypes || kind == RecordType::SystemClassWithMembersAndTypes;
        if (withTypes) {
            for (const auto& member : members) Byte(static_cast<std::uint8_t>(member.type));
            for (const auto& member : members) TypeInfo(member);
        }
        // System classes carry no library id, so the argument is ignored for them.
        if (kind == RecordType::ClassWithMembers || kind == RecordType::ClassWithMembersAndTypes) Int32(library);
        return *this;
    }
    StreamBuilder& Class(std::int32_t id, std::string_view name, const std::vector<Member>& members) {
        return Class(RecordType::ClassWithMembersAndTypes, id, name, members);
    }
    // Member values follow in the layout of the object named by metadataId, which is not checked
    // to exist.
    StreamBuilder& ClassWithId(std::int32_t id, std::int32_t metadataId) {
        return Record(RecordType::ClassWithId).Int32(id).Int32(metadataId);
    }
    // Must write exactly what the type code calls for; one byte more or less shifts everything
    // behind it.
    StreamBuilder& TypeInfo(const Member& member) {
        switch (member.type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: return Byte(static_cast<std::uint8_t>(member.primitive));
            case BinaryType::SystemClass: return String(member.className);
            case BinaryType::Class: return String(member.className).Int32(member.library);
            default: return *this;
        }
    }

    StreamBuilder& Ref(std::int32_t id) { return Record(RecordType::MemberReference).Int32(id); }
    StreamBuilder& Null() { return Record(RecordType::ObjectNull); }
    // The count is a single byte, so 256 would wrap to 0; longer runs need Nulls.
    StreamBuilder& Nulls256(std::uint8_t count) { return Record(RecordType::ObjectNullMultiple256).Byte(count); }
    StreamBuilder& Nulls(std::int32_t count) { return Record(RecordType::ObjectNullMultiple).Int32(count); }
    // Writes the tag alone; the value must follow, as in Boxed(PrimitiveType::Int32).Int32(5).
    StreamBuilder& Boxed(PrimitiveType type) { return Record(RecordType::MemberPrimitiveTyped).Byte(static_cast<std::uint8_t>(type)); }
    StreamBuilder& Text(std::int32_t id, std::string_view text) {
        return Record(RecordType::BinaryObjectString).Int32(id).String(text);
    }

    // The length comes from the list, so it always agrees with the values. A wrong length has to
    // be written by hand, starting from Record.
    StreamBuilder& Int32Array(std::int32_t id, std::initializer_list<std::int32_t> values) {
        Record(RecordType::ArraySinglePrimitive).Int32(id).Int32(static_cast<std::int32_t>(values.size()));
        Byte(static_cast<std::uint8_t>(PrimitiveType::Int32));
        for (auto value : values) Int32(value);
        return *this;
    }
    StreamBuilder& BoolArray(std::int32_t id, std::initializer_list<bool> values) {
        Record(RecordType::ArraySinglePrimitive).Int32(id).Int32(static_cast<std::int32_t>(values.size()));
        Byte(static_cast<std::uint8_t>(PrimitiveType::Boolean));
        for (auto value : values) Byte(value ? 1 : 0);
        return *this;
    }
    StreamBuilder& SingleArray(std::int32_t id, std::initializer_list<float> values) {
        Record(RecordType::ArraySinglePrimitive).Int32(id).Int32(static_cast<std::int32_t>(values.size()));
        Byte(static_cast<std::uint8_t>(PrimitiveType::Single));
        for (auto value : values) Single(value);
        return *this;
    }
    // The caller owes length elements, and a run of nulls counts as many as it stands for.
    StreamBuilder& ObjectArray(std::int32_t id, std::int32_t length) {
        return Record(RecordType::ArraySingleObject).Int32(id).Int32(length);
    }
    // A one-dimensional BinaryArray of class elements (a Point[] of the runtime).
    StreamBuilder& ClassArray(std::int32_t id, std::int32_t length, std::string_view className,
                              platform::nrbf::BinaryArrayType shape = platform::nrbf::BinaryArrayType::Single) {
        // Writes rank 1 and no lower bound, so it does not suit shapes that need one. The library
        // id is fixed at 2.
        Record(RecordType::BinaryArray).Int32(id).Byte(static_cast<std::uint8_t>(shape)).Int32(1).Int32(length);
        return Byte(static_cast<std::uint8_t>(BinaryType::Class)).String(className).Int32(2);
    }

    // The reference lasts only as long as the builder; from a temporary chain, copy it within the
    // same expression.
    const std::string& Bytes() const { return bytes; }
    std::size_t Size() const { return bytes.size(); }

private:
    std::string bytes;
};

}  // namespace tests
