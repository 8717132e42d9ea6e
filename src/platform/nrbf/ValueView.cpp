/*
 * Gives typed, checked access to one value of a parsed stream. The constructor looks a reference
 * up in the document's index once and keeps the object record; the accessors test the shape
 * against that record, then read from the index's flat lists or throw through Expected. Arrays
 * pass through one of two gates, PrimitiveArray for packed bytes and RecordArray for elements held
 * as values. Views keep pointers into the document, so it must outlive them, with its index
 * unchanged.
 */
#include "platform/nrbf/ValueView.h"

#include "platform/nrbf/DecodeError.h"
#include "platform/nrbf/Document.h"
#include "platform/nrbf/Flags.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>

namespace platform::nrbf {

namespace {

// Bytes 01 02 00 00 give 513. The cast through uint8_t keeps a byte of 0x80 or more from
// sign-extending over the higher bits. There is no bounds check, so i must be below the element
// count.
std::uint32_t LittleEndian32(std::string_view packed, std::size_t i) {
    std::uint32_t bits = 0;
    for (int b = 0; b < 4; ++b) {
        bits |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(packed[i * 4 + b])) << (8 * b);
    }
    return bits;
}

std::string DescribeType(const IndexType& type) {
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

// For nulls and primitives object stays null, so IsNull has to look at the kind as well.
ValueView::ValueView(const Document& document, const Value& value) : document(&document), value(value) {
    if (value.kind == Value::Kind::Reference) {
        // The reader has checked that every reference resolves.
        object = document.index.Find(value.id);
    }
}

std::string_view ValueView::ClassName() const {
    if (!IsClass()) return {};
    return document->index.classes[object->classIndex].name;
}

std::string ValueView::Describe() const {
    // Tested before object, which is null for a primitive too and would make it read as "null".
    if (value.kind == Value::Kind::Primitive) return fmt::format("{} value", Name(value.primitive));
    if (object == nullptr) return "null";
    switch (object->kind) {
        case Object::Kind::Class: return fmt::format("class {}", Printable(ClassName()));
        case Object::Kind::String: return "string";
        case Object::Kind::Array:
            if (object->rank != 1) {
                return fmt::format("rank-{} array of {}", object->rank, DescribeType(object->elementType));
            }
            return fmt::format("array of {}", DescribeType(object->elementType));
    }
    return "unknown";
}

// Does not return, and the callers lean on that: they dereference object right after a failed
// check would have come here.
void ValueView::Expected(std::string_view what) const {
    throw DecodeError(fmt::format("expected {}, found {}", what, Describe()));
}

// Names and values run in parallel: with firstMember 10 and firstValue 40, member 2 has its name
// at memberNames[12] and its value at values[42]. A wrong `expected` only costs the scan below.
std::optional<ValueView> ValueView::Member(std::string_view name, std::size_t expected) const {
    if (!IsClass()) Expected("class");
    const StreamIndex& index = document->index;
    const IndexClass& metadata = index.classes[object->classIndex];
    const std::string_view* names = index.memberNames.data() + metadata.firstMember;
    // The bound comes first because memberNames is shared by the classes, and an index past this
    // one would read a name that is not its own.
    if (expected < metadata.memberCount && names[expected] == name) {
        return ValueView(*document, index.values[object->firstValue + expected]);
    }
    for (std::uint32_t i = 0; i < metadata.memberCount; ++i) {
        if (names[i] == name) return ValueView(*document, index.values[object->firstValue + i]);
    }
    // Distinct from a member that is present but null, which comes back as a view with IsNull
    // true.
    return std::nullopt;
}

// The type must match exactly; nothing is converted from one primitive type to another.
std::uint64_t ValueView::PrimitiveBits(PrimitiveType type) const {
    if (value.kind != Value::Kind::Primitive || value.primitive != type) {
        Expected(fmt::format("{} value", Name(type)));
    }
    return value.bits;
}

std::int32_t ValueView::Int32() const {
    // Keeps the low 32 bits and reinterprets them as signed, so 0xFFFFFFFF becomes -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(PrimitiveBits(PrimitiveType::Int32)));
}

bool ValueView::Boolean() const {
    // Any byte but 0 reads as true, as the runtime's own reader does.
    return PrimitiveBits(PrimitiveType::Boolean) != 0;
}

float ValueView::Single() const {
    return std::bit_cast<float>(static_cast<std::uint32_t>(PrimitiveBits(PrimitiveType::Single)));
}

const IndexObject& ValueView::PrimitiveArray(PrimitiveType type) const {
    // The order matters: the object and its kind are settled first, and rank 1 ensures there is a
    // lower bound to read at firstDimension.
    if (object == nullptr || object->kind != Object::Kind::Array || object->rank != 1 ||
        document->index.lowerBounds[object->firstDimension] != 0 || object->elementType.binaryType != BinaryType::Primitive ||
        object->elementType.primitive != type) {
        Expected(fmt::format("array of {}", Name(type)));
    }
    // Charged before the caller sizes its vector from elementCount, and again on each call.
    document->Charge(object->elementCount);
    return *object;
}

std::vector<std::int32_t> ValueView::Int32Array() const {
    const IndexObject& array = PrimitiveArray(PrimitiveType::Int32);
    std::vector<std::int32_t> values(static_cast<std::size_t>(array.elementCount));
    if constexpr (std::endian::native == std::endian::little) {
        // The bytes can be copied whole only because the host order matches the stream's. An empty
        // array is skipped since memcpy must not be given a null pointer, even for zero bytes.
        if (!values.empty()) std::memcpy(values.data(), array.packed.data(), values.size() * 4);
    } else {
        for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<std::int32_t>(LittleEndian32(array.packed, i));
    }
    return values;
}

std::vector<bool> ValueView::BooleanArray() const {
    const IndexObject& array = PrimitiveArray(PrimitiveType::Boolean);
    return FlagsFromBytes(array.packed);
}

std::vector<float> ValueView::SingleArray() const {
    const IndexObject& array = PrimitiveArray(PrimitiveType::Single);
    std::vector<float> values(static_cast<std::size_t>(array.elementCount));
    if constexpr (std::endian::native == std::endian::little) {
        if (!values.empty()) std::memcpy(values.data(), array.packed.data(), values.size() * 4);
    } else {
        for (std::size_t i = 0; i < values.size(); ++i) values[i] = std::bit_cast<float>(LittleEndian32(array.packed, i));
    }
    return values;
}

// Charges nothing, so that Element can pass through here for each index without paying for the
// whole array each time.
const IndexObject& ValueView::RecordArray() const {
    if (object == nullptr || object->kind != Object::Kind::Array || object->rank != 1 ||
        document->index.lowerBounds[object->firstDimension] != 0 || object->elementType.binaryType == BinaryType::Primitive) {
        Expected("one-dimensional array of records");
    }
    return *object;
}

// Call it once and keep the result: as the condition of a loop over 1000 elements it would charge
// 1000 again on every turn.
std::size_t ValueView::Length() const {
    const IndexObject& array = RecordArray();
    document->Charge(array.elementCount);
    return array.valueCount;
}

ValueView ValueView::Element(std::size_t index) const {
    const IndexObject& array = RecordArray();
    // The values list is shared by all objects, so an index equal to valueCount would already be
    // outside this array's run.
    if (index >= array.valueCount) {
        throw DecodeError(fmt::format("element {} of an array of {}", index, array.valueCount));
    }
    return ValueView(*document, document->index.values[array.firstValue + index]);
}

}  // namespace platform::nrbf
