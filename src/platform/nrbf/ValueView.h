#pragma once

#include "platform/nrbf/StreamIndex.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::nrbf {

class Document;

// One value of a parsed stream, with references already followed. Every accessor
// checks the shape it expects and throws DecodeError saying what it found instead.
class ValueView {
public:
    ValueView(const Document& document, const Value& value);

    bool IsNull() const { return object == nullptr && value.kind != Value::Kind::Primitive; }
    bool IsClass() const { return object != nullptr && object->kind == Object::Kind::Class; }
    // The class name as written, namespace included; empty when not a class.
    std::string_view ClassName() const;
    // What the value is, for messages: "null", "Int32 value", "array of Single", ...
    std::string Describe() const;

    // A member of a class instance by name; nothing when the class has no such member.
    // `expected` is where the member usually stands, tried first.
    std::optional<ValueView> Member(std::string_view name, std::size_t expected = 0) const;

    std::int32_t Int32() const;
    bool Boolean() const;
    float Single() const;

    // One-dimensional, zero-based arrays of the primitive type.
    std::vector<std::int32_t> Int32Array() const;
    std::vector<bool> BooleanArray() const;
    std::vector<float> SingleArray() const;

    // A one-dimensional, zero-based array whose elements are records (objects,
    // arrays or nulls). Length() charges the document's budget for the elements.
    std::size_t Length() const;
    ValueView Element(std::size_t index) const;

private:
    const IndexObject& RecordArray() const;
    const IndexObject& PrimitiveArray(PrimitiveType type) const;
    std::uint64_t PrimitiveBits(PrimitiveType type) const;
    [[noreturn]] void Expected(std::string_view what) const;

    const Document* document;
    Value value;
    const IndexObject* object = nullptr;  // the referenced object, when value is a reference
};

}  // namespace platform::nrbf
