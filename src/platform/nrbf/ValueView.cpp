#include "platform/nrbf/ValueView.h"

#include "platform/nrbf/DecodeError.h"
#include "platform/nrbf/Document.h"

#include <fmt/format.h>

#include <bit>

namespace platform::nrbf {

namespace {

std::string DescribeType(const MemberType& type) {
    switch (type.binaryType) {
        case BinaryType::Primitive: return std::string(Name(type.primitive));
        case BinaryType::String: return "strings";
        case BinaryType::Object: return "objects";
        case BinaryType::SystemClass:
        case BinaryType::Class: return "class " + Printable(type.className);
        case BinaryType::ObjectArray: return "object arrays";
        case BinaryType::StringArray: return "string arrays";
        case BinaryType::PrimitiveArray: return fmt::format("{} arrays", Name(type.primitive));
    }
    return "unknown";
}

}  // namespace

ValueView::ValueView(const Document& document, const Value& value) : document(&document), value(value) {
    if (value.kind == Value::Kind::Reference) {
        // The reader has checked that every reference resolves.
        object = document.graph.Find(value.id);
    }
}

std::string_view ValueView::ClassName() const {
    if (!IsClass()) return {};
    return document->graph.metadata[object->metadata].name;
}

std::string ValueView::Describe() const {
    if (value.kind == Value::Kind::Primitive) return fmt::format("{} value", Name(value.primitive));
    if (object == nullptr) return "null";
    switch (object->kind) {
        case Object::Kind::Class: return fmt::format("class {}", Printable(ClassName()));
        case Object::Kind::String: return "string";
        case Object::Kind::Array:
            if (object->lengths.size() != 1) {
                return fmt::format("rank-{} array of {}", object->lengths.size(), DescribeType(object->elementType));
            }
            return fmt::format("array of {}", DescribeType(object->elementType));
    }
    return "unknown";
}

void ValueView::Expected(std::string_view what) const {
    throw DecodeError(fmt::format("expected {}, found {}", what, Describe()));
}

std::optional<ValueView> ValueView::Member(std::string_view name) const {
    if (!IsClass()) Expected("class");
    const ClassMetadata& metadata = document->graph.metadata[object->metadata];
    for (std::size_t i = 0; i < metadata.memberNames.size(); ++i) {
        if (metadata.memberNames[i] == name) return ValueView(*document, object->members[i]);
    }
    return std::nullopt;
}

std::uint64_t ValueView::PrimitiveBits(PrimitiveType type) const {
    if (value.kind != Value::Kind::Primitive || value.primitive != type) {
        Expected(fmt::format("{} value", Name(type)));
    }
    return value.bits;
}

std::int32_t ValueView::Int32() const {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(PrimitiveBits(PrimitiveType::Int32)));
}

bool ValueView::Boolean() const {
    // Any byte but 0 reads as true, as the runtime's own reader does.
    return PrimitiveBits(PrimitiveType::Boolean) != 0;
}

float ValueView::Single() const {
    return std::bit_cast<float>(static_cast<std::uint32_t>(PrimitiveBits(PrimitiveType::Single)));
}

const Object& ValueView::PrimitiveArray(PrimitiveType type) const {
    if (object == nullptr || object->kind != Object::Kind::Array || object->lengths.size() != 1 ||
        object->lowerBounds[0] != 0 || object->elementType.binaryType != BinaryType::Primitive ||
        object->elementType.primitive != type) {
        Expected(fmt::format("array of {}", Name(type)));
    }
    document->Charge(object->elementCount);
    return *object;
}

std::vector<std::int32_t> ValueView::Int32Array() const {
    const Object& array = PrimitiveArray(PrimitiveType::Int32);
    std::vector<std::int32_t> values(static_cast<std::size_t>(array.elementCount));
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::uint32_t bits = 0;
        for (int b = 0; b < 4; ++b) {
            bits |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(array.packed[i * 4 + b])) << (8 * b);
        }
        values[i] = static_cast<std::int32_t>(bits);
    }
    return values;
}

std::vector<bool> ValueView::BooleanArray() const {
    const Object& array = PrimitiveArray(PrimitiveType::Boolean);
    std::vector<bool> values(static_cast<std::size_t>(array.elementCount));
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = array.packed[i] != 0;
    return values;
}

std::vector<float> ValueView::SingleArray() const {
    const Object& array = PrimitiveArray(PrimitiveType::Single);
    std::vector<float> values(static_cast<std::size_t>(array.elementCount));
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::uint32_t bits = 0;
        for (int b = 0; b < 4; ++b) {
            bits |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(array.packed[i * 4 + b])) << (8 * b);
        }
        values[i] = std::bit_cast<float>(bits);
    }
    return values;
}

const Object& ValueView::RecordArray() const {
    if (object == nullptr || object->kind != Object::Kind::Array || object->lengths.size() != 1 ||
        object->lowerBounds[0] != 0 || object->elementType.binaryType == BinaryType::Primitive) {
        Expected("one-dimensional array of records");
    }
    return *object;
}

std::size_t ValueView::Length() const {
    const Object& array = RecordArray();
    document->Charge(array.elementCount);
    return array.elements.size();
}

ValueView ValueView::Element(std::size_t index) const {
    const Object& array = RecordArray();
    if (index >= array.elements.size()) {
        throw DecodeError(fmt::format("element {} of an array of {}", index, array.elements.size()));
    }
    return ValueView(*document, array.elements[index]);
}

}  // namespace platform::nrbf
