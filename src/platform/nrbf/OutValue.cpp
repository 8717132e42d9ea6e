/*
 * Builds the value trees that are later written out as a stream. Each factory starts from a
 * default OutValue, sets the kind and fills only the fields that kind uses, so the rest keep their
 * defaults. Single values are held as bits, primitive arrays as one packed run of bytes, and
 * arrays of records and classes as child lists moved in from the caller.
 */
#include "platform/nrbf/OutValue.h"

#include "platform/nrbf/ByteWriter.h"

#include <bit>
#include <limits>
#include <stdexcept>

namespace platform::nrbf {

namespace {

OutValue MakePrimitive(PrimitiveType type, std::uint64_t bits) {
    OutValue value;
    value.kind = OutValue::Kind::Primitive;
    value.primitive = type;
    value.bits = bits;
    return value;
}

// Packs the items back to back through `put`, which must write exactly PrimitiveSize(type) bytes
// for each one, since `packed` carries no separators and only `count` tells how many there are.
template <typename T, typename Put>
OutValue MakePrimitiveArray(PrimitiveType type, const std::vector<T>& values, Put put) {
    // The count is kept as a 32-bit signed number, so this test keeps the cast below from changing
    // it.
    if (values.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw std::length_error("array too long for the format");
    }
    OutValue value;
    value.kind = OutValue::Kind::PrimitiveArray;
    value.primitive = type;
    value.count = static_cast<std::int32_t>(values.size());
    ByteWriter bytes;
    bytes.Reserve(values.size() * static_cast<std::size_t>(PrimitiveSize(type)));
    for (const auto& item : values) put(bytes, item);
    value.packed = bytes.Take();
    return value;
}

}  // namespace

OutValue::OutValue() = default;
OutValue::~OutValue() = default;
OutValue::OutValue(const OutValue&) = default;
OutValue::OutValue(OutValue&&) noexcept = default;
OutValue& OutValue::operator=(const OutValue&) = default;
OutValue& OutValue::operator=(OutValue&&) noexcept = default;

OutValue OutValue::Null() { return OutValue(); }

OutValue OutValue::Int32(std::int32_t value) {
    // The cast through uint32_t zero-extends: -1 is held as 0x00000000FFFFFFFF, not as 64 set
    // bits.
    return MakePrimitive(PrimitiveType::Int32, static_cast<std::uint32_t>(value));
}

OutValue OutValue::Boolean(bool value) { return MakePrimitive(PrimitiveType::Boolean, value ? 1 : 0); }

OutValue OutValue::Single(float value) {
    // Keeps the bit pattern rather than the number: 1.0f is held as 0x3F800000.
    return MakePrimitive(PrimitiveType::Single, std::bit_cast<std::uint32_t>(value));
}

OutValue OutValue::Int32Array(const std::vector<std::int32_t>& values) {
    return MakePrimitiveArray(PrimitiveType::Int32, values,
                              [](ByteWriter& out, std::int32_t item) { out.WriteInt32(item); });
}

OutValue OutValue::BooleanArray(const std::vector<bool>& values) {
    return MakePrimitiveArray(PrimitiveType::Boolean, values,
                              [](ByteWriter& out, bool item) { out.WriteByte(item ? 1 : 0); });
}

OutValue OutValue::SingleArray(const std::vector<float>& values) {
    return MakePrimitiveArray(PrimitiveType::Single, values,
                              [](ByteWriter& out, float item) { out.WriteSingle(item); });
}

OutValue OutValue::Array(MemberType elementType, BinaryArrayType shape, std::vector<OutValue> elements) {
    if (elements.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw std::length_error("array too long for the format");
    }
    // `count` stays 0 here; the length of such an array is elements.size().
    OutValue value;
    value.kind = Kind::Array;
    value.elementType = std::move(elementType);
    value.shape = shape;
    value.elements = std::move(elements);
    return value;
}

OutValue OutValue::Class(std::string name, std::vector<OutMember> members) {
    OutValue value;
    value.kind = Kind::Class;
    value.className = std::move(name);
    value.members = std::move(members);
    return value;
}

}  // namespace platform::nrbf
