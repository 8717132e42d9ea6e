#pragma once

#include "platform/nrbf/Format.h"
#include "platform/nrbf/Graph.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::nrbf {

struct OutMember;

// A value handed to the Writer: a tree built by the caller from its own data.
class OutValue {
public:
    enum class Kind : std::uint8_t { Null, Primitive, PrimitiveArray, Array, Class };

    // Defined where OutMember is complete, since members hold a vector of them.
    OutValue();
    ~OutValue();
    OutValue(const OutValue&);
    OutValue(OutValue&&) noexcept;
    OutValue& operator=(const OutValue&);
    OutValue& operator=(OutValue&&) noexcept;

    static OutValue Null();
    static OutValue Int32(std::int32_t value);
    static OutValue Boolean(bool value);
    static OutValue Single(float value);

    static OutValue Int32Array(const std::vector<std::int32_t>& values);
    static OutValue BooleanArray(const std::vector<bool>& values);
    static OutValue SingleArray(const std::vector<float>& values);

    // A one-dimensional array of records; `elementType` is the declared type of
    // its elements (a class, or an array type for a jagged array).
    static OutValue Array(MemberType elementType, BinaryArrayType shape, std::vector<OutValue> elements);
    static OutValue Class(std::string name, std::vector<OutMember> members);

    Kind kind = Kind::Null;

    PrimitiveType primitive = PrimitiveType::Null;  // Primitive and PrimitiveArray
    std::uint64_t bits = 0;                         // Primitive: the value's bits
    std::string packed;                             // PrimitiveArray: little-endian values
    std::int32_t count = 0;                         // PrimitiveArray: element count

    MemberType elementType;                         // Array
    BinaryArrayType shape = BinaryArrayType::Single;
    std::vector<OutValue> elements;

    std::string className;                          // Class
    std::vector<OutMember> members;
};

struct OutMember {
    std::string name;
    MemberType type;  // the declared type written into the class metadata
    OutValue value;
};

}  // namespace platform::nrbf
