#include "data/SaveRecordCodec.h"

#include "platform/nrbf/DecodeError.h"
#include "platform/nrbf/Document.h"
#include "platform/nrbf/Writer.h"

#include <fmt/format.h>

#include <type_traits>
#include <utility>

namespace game {

namespace nrbf = platform::nrbf;

namespace {

// Raised while mapping; carries where in the record the fault sits, built up as
// it travels out ("gateDatas[2][0].coinCurrent").
struct MappingError {
    std::string path;
    std::string message;
};

template <typename F>
auto InPath(std::string_view part, F&& read) {
    try {
        return read();
    } catch (const nrbf::DecodeError& error) {
        throw MappingError{std::string(part), error.what()};
    } catch (MappingError& error) {
        error.path = SaveFieldPath(part, error.path);
        throw;
    }
}

template <typename T>
constexpr bool IsPrimitive = std::is_same_v<T, int> || std::is_same_v<T, bool> || std::is_same_v<T, float>;

template <typename T>
constexpr bool IsPrimitiveList = false;
template <typename E>
constexpr bool IsPrimitiveList<NullableList<E>> = IsPrimitive<E>;

template <typename T>
constexpr nrbf::PrimitiveType PrimitiveOf() {
    if constexpr (std::is_same_v<T, int>) return nrbf::PrimitiveType::Int32;
    else if constexpr (std::is_same_v<T, bool>) return nrbf::PrimitiveType::Boolean;
    else return nrbf::PrimitiveType::Single;
}

// The type name the runtime gives a record or an array of records ("GateData[]").
template <typename T>
std::string TypeName() {
    if constexpr (SaveRecord<T>) {
        return std::string(SaveRecordFields<T>::ClassName);
    } else if constexpr (IsOptionalRecord<T>::value) {
        return TypeName<typename IsOptionalRecord<T>::Record>();
    } else {
        return TypeName<typename IsNullableList<T>::Element>() + "[]";
    }
}

// The declared type of a member (or array element) of C++ type T.
template <typename T>
nrbf::MemberType MemberTypeOf() {
    nrbf::MemberType type;
    if constexpr (IsPrimitive<T>) {
        type.binaryType = nrbf::BinaryType::Primitive;
        type.primitive = PrimitiveOf<T>();
    } else if constexpr (IsPrimitiveList<T>) {
        type.binaryType = nrbf::BinaryType::PrimitiveArray;
        type.primitive = PrimitiveOf<typename IsNullableList<T>::Element>();
    } else {
        type.binaryType = nrbf::BinaryType::Class;
        type.className = TypeName<T>();
    }
    return type;
}

// --- encoding -----------------------------------------------------------------

template <typename T>
nrbf::OutValue EncodeValue(const T& value);

template <SaveRecord R>
nrbf::OutValue EncodeRecord(const R& record) {
    std::vector<nrbf::OutMember> members;
    members.reserve(std::tuple_size_v<decltype(SaveRecordFields<R>::Fields)>);
    std::apply(
        [&](const auto&... field) {
            (members.push_back({std::string(field.name),
                                MemberTypeOf<std::remove_cvref_t<decltype(record.*(field.member))>>(),
                                EncodeValue(record.*(field.member))}),
             ...);
        },
        SaveRecordFields<R>::Fields);
    return nrbf::OutValue::Class(std::string(SaveRecordFields<R>::ClassName), std::move(members));
}

template <typename T>
nrbf::OutValue EncodeValue(const T& value) {
    if constexpr (std::is_same_v<T, int>) {
        return nrbf::OutValue::Int32(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return nrbf::OutValue::Boolean(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return nrbf::OutValue::Single(value);
    } else if constexpr (SaveRecord<T>) {
        return EncodeRecord(value);
    } else if constexpr (IsOptionalRecord<T>::value) {
        return value ? EncodeRecord(*value) : nrbf::OutValue::Null();
    } else {
        using E = typename IsNullableList<T>::Element;
        if (!value) return nrbf::OutValue::Null();
        if constexpr (std::is_same_v<E, int>) {
            return nrbf::OutValue::Int32Array(*value);
        } else if constexpr (std::is_same_v<E, bool>) {
            return nrbf::OutValue::BooleanArray(*value);
        } else if constexpr (std::is_same_v<E, float>) {
            return nrbf::OutValue::SingleArray(*value);
        } else {
            std::vector<nrbf::OutValue> elements;
            elements.reserve(value->size());
            for (const auto& element : *value) elements.push_back(EncodeValue(element));
            // An array whose elements are arrays is a jagged array to the runtime.
            auto shape = IsNullableList<E>::value ? nrbf::BinaryArrayType::Jagged : nrbf::BinaryArrayType::Single;
            return nrbf::OutValue::Array(MemberTypeOf<E>(), shape, std::move(elements));
        }
    }
}

// --- decoding -----------------------------------------------------------------

template <typename T>
T DecodeValue(const nrbf::ValueView& view);

template <SaveRecord R>
R DecodeRecord(const nrbf::ValueView& view) {
    if (!view.IsClass() || view.ClassName() != SaveRecordFields<R>::ClassName) {
        throw nrbf::DecodeError(fmt::format("expected class {}, found {}", SaveRecordFields<R>::ClassName,
                                            view.Describe()));
    }
    R record{};
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    using Type = std::remove_cvref_t<decltype(record.*(field.member))>;
                    std::optional<nrbf::ValueView> member = view.Member(field.name);
                    if (!member) return;  // an older layout: keep the default
                    record.*(field.member) = InPath(field.name, [&] { return DecodeValue<Type>(*member); });
                }(),
                ...);
        },
        SaveRecordFields<R>::Fields);
    return record;
}

template <typename T>
T DecodeValue(const nrbf::ValueView& view) {
    if constexpr (std::is_same_v<T, int>) {
        return view.Int32();
    } else if constexpr (std::is_same_v<T, bool>) {
        return view.Boolean();
    } else if constexpr (std::is_same_v<T, float>) {
        return view.Single();
    } else if constexpr (SaveRecord<T>) {
        if (view.IsNull()) throw nrbf::DecodeError(fmt::format("null where a {} is needed", TypeName<T>()));
        return DecodeRecord<T>(view);
    } else if constexpr (IsOptionalRecord<T>::value) {
        if (view.IsNull()) return T{};
        return DecodeRecord<typename IsOptionalRecord<T>::Record>(view);
    } else {
        using E = typename IsNullableList<T>::Element;
        if (view.IsNull()) return T{};
        if constexpr (std::is_same_v<E, int>) {
            return view.Int32Array();
        } else if constexpr (std::is_same_v<E, bool>) {
            return view.BooleanArray();
        } else if constexpr (std::is_same_v<E, float>) {
            return view.SingleArray();
        } else {
            std::size_t length = view.Length();
            typename T::value_type list;
            list.reserve(length);
            for (std::size_t i = 0; i < length; ++i) {
                list.push_back(InPath(fmt::format("[{}]", i), [&] { return DecodeValue<E>(view.Element(i)); }));
            }
            return list;
        }
    }
}

std::string& Library() {
    static std::string name = "Tamerlands.Saves";
    return name;
}

}  // namespace

const std::string& SaveRecordCodec::LibraryName() { return Library(); }

void SaveRecordCodec::SetLibraryName(std::string name) { Library() = std::move(name); }

template <SaveRecord T>
std::string SaveRecordCodec::Encode(const T& record) {
    return nrbf::Writer(Library()).Write(EncodeRecord(record));
}

template <SaveRecord T>
SaveDecodeResult<T> SaveRecordCodec::Decode(std::string_view bytes, const nrbf::ReadLimits& limits) {
    try {
        return Decode<T>(nrbf::Document::Parse(bytes, limits));
    } catch (const nrbf::DecodeError& error) {
        return {SaveDecodeStatus::Damaged, std::nullopt, error.what()};
    }
}

template <SaveRecord T>
SaveDecodeResult<T> SaveRecordCodec::Decode(const nrbf::Document& document) {
    constexpr std::string_view name = SaveRecordFields<T>::ClassName;
    nrbf::ValueView root = document.Root();
    if (!root.IsClass() || root.ClassName() != name) {
        return {SaveDecodeStatus::OtherRecord, std::nullopt, fmt::format("holds {}, not {}", root.Describe(), name)};
    }
    try {
        return {SaveDecodeStatus::Ok, DecodeRecord<T>(root), {}};
    } catch (const MappingError& error) {
        return {SaveDecodeStatus::Damaged, std::nullopt, fmt::format("{}.{}: {}", name, error.path, error.message)};
    } catch (const nrbf::DecodeError& error) {
        return {SaveDecodeStatus::Damaged, std::nullopt, fmt::format("{}: {}", name, error.what())};
    }
}

#define TAMERLANDS_SAVE_RECORD(T)                                                                              \
    template std::string SaveRecordCodec::Encode<T>(const T&);                                                 \
    template SaveDecodeResult<T> SaveRecordCodec::Decode<T>(std::string_view, const nrbf::ReadLimits&);       \
    template SaveDecodeResult<T> SaveRecordCodec::Decode<T>(const nrbf::Document&);
TAMERLANDS_SAVE_RECORD(SaveSquad)
TAMERLANDS_SAVE_RECORD(SaveInfoPlayer)
TAMERLANDS_SAVE_RECORD(SaveDataMonster)
TAMERLANDS_SAVE_RECORD(SaveDataCollection)
TAMERLANDS_SAVE_RECORD(SaveEgg)
TAMERLANDS_SAVE_RECORD(SaveLandMap)
TAMERLANDS_SAVE_RECORD(AreaData)
TAMERLANDS_SAVE_RECORD(GateData)
#undef TAMERLANDS_SAVE_RECORD

}  // namespace game
