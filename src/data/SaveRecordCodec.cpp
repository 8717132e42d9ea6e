#include "data/SaveRecordCodec.h"

#include "platform/nrbf/DecodeError.h"
#include "platform/nrbf/Document.h"
#include "platform/nrbf/Flags.h"
#include "platform/nrbf/ByteWriter.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <tuple>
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

// The same for an element of a list; the index is written out only for a fault.
template <typename F>
auto AtIndex(std::size_t index, F&& read) {
    try {
        return read();
    } catch (const nrbf::DecodeError& error) {
        throw MappingError{fmt::format("[{}]", index), error.what()};
    } catch (MappingError& error) {
        error.path = SaveFieldPath(fmt::format("[{}]", index), error.path);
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
//
// Written straight from the record in the runtime formatter's layout: header,
// one library, the root class, then every list and nested record in order of
// first mention, each reached through a member reference; a class seen before
// reuses its metadata by id, and runs of null elements are null-run records.
// The class metadata of each record is put together once and copied in whole.

constexpr std::int32_t RootId = 1;
constexpr std::int32_t LibraryId = 2;
constexpr std::int32_t FirstQueuedId = LibraryId + 1;

template <typename T, typename Tuple>
struct IndexIn;
template <typename T, typename... Ts>
struct IndexIn<T, std::tuple<Ts...>> {
    static constexpr std::size_t value = [] {
        constexpr bool same[] = {std::is_same_v<T, Ts>...};
        for (std::size_t i = 0; i < sizeof...(Ts); ++i) {
            if (same[i]) return i;
        }
        return sizeof...(Ts);
    }();
};

void WriteTypeInfo(nrbf::ByteWriter& out, const nrbf::MemberType& type) {
    switch (type.binaryType) {
        case nrbf::BinaryType::Primitive:
        case nrbf::BinaryType::PrimitiveArray: out.WriteByte(static_cast<std::uint8_t>(type.primitive)); break;
        case nrbf::BinaryType::SystemClass: out.WriteString(type.className); break;
        case nrbf::BinaryType::Class:
            out.WriteString(type.className);
            out.WriteInt32(LibraryId);
            break;
        default: break;
    }
}

// What follows a class record's id the first time the class appears: its name,
// members and their types, and the library.
template <SaveRecord R>
const std::string& ClassMetadataBytes() {
    static const std::string bytes = [] {
        nrbf::ByteWriter out;
        constexpr auto& fields = SaveRecordFields<R>::Fields;
        out.WriteString(SaveRecordFields<R>::ClassName);
        out.WriteInt32(static_cast<std::int32_t>(std::tuple_size_v<std::remove_cvref_t<decltype(fields)>>));
        std::apply([&](const auto&... field) { (out.WriteString(field.name), ...); }, fields);
        std::apply(
            [&](const auto&... field) {
                (out.WriteByte(static_cast<std::uint8_t>(
                     MemberTypeOf<std::remove_cvref_t<decltype(std::declval<R>().*(field.member))>>().binaryType)),
                 ...);
            },
            fields);
        std::apply(
            [&](const auto&... field) {
                (WriteTypeInfo(out, MemberTypeOf<std::remove_cvref_t<decltype(std::declval<R>().*(field.member))>>()),
                 ...);
            },
            fields);
        out.WriteInt32(LibraryId);
        return out.Take();
    }();
    return bytes;
}

// The element type of an array of records (or of lists: a jagged array), as it
// follows the array's length.
template <typename E>
const std::string& ElementTypeBytes() {
    static const std::string bytes = [] {
        nrbf::ByteWriter out;
        const nrbf::MemberType type = MemberTypeOf<E>();
        out.WriteByte(static_cast<std::uint8_t>(type.binaryType));
        WriteTypeInfo(out, type);
        return out.Take();
    }();
    return bytes;
}

class RecordEncoder;

// An object mentioned but not yet written; its id is FirstQueuedId plus its place.
struct Queued {
    const void* value;
    void (*write)(RecordEncoder&, const void*, std::int32_t id);
};

class RecordEncoder {
public:
    RecordEncoder(std::string& target, std::vector<Queued>& queue) : out(target), queue(queue) { queue.clear(); }

    template <SaveRecord R>
    void Run(const R& root, std::string_view library) {
        out.WriteByte(static_cast<std::uint8_t>(nrbf::RecordType::SerializedStreamHeader));
        out.WriteInt32(RootId);
        out.WriteInt32(-1);  // header id: no remoting headers
        out.WriteInt32(1);   // format version 1.0
        out.WriteInt32(0);
        out.WriteByte(static_cast<std::uint8_t>(nrbf::RecordType::BinaryLibrary));
        out.WriteInt32(LibraryId);
        out.WriteString(library);
        WriteObject(root, RootId);
        for (std::size_t i = 0; i < queue.size(); ++i) {
            const Queued next = queue[i];  // a copy: writing it may queue more
            next.write(*this, next.value, FirstQueuedId + static_cast<std::int32_t>(i));
        }
        out.WriteByte(static_cast<std::uint8_t>(nrbf::RecordType::MessageEnd));
        out.Finish();
    }

private:
    void Record(nrbf::RecordType type) { out.WriteByte(static_cast<std::uint8_t>(type)); }

    template <typename T>
    static void WriteQueued(RecordEncoder& encoder, const void* value, std::int32_t id) {
        encoder.WriteObject(*static_cast<const T*>(value), id);
    }

    template <typename T>
    void Reference(const T& value) {
        const auto id = FirstQueuedId + static_cast<std::int32_t>(queue.size());
        Record(nrbf::RecordType::MemberReference);
        out.WriteInt32(id);
        queue.push_back({&value, &WriteQueued<T>});
    }

    template <typename T>
    static bool IsNull(const T& value) {
        if constexpr (IsOptionalRecord<T>::value || IsNullableList<T>::value) {
            return !value.has_value();
        } else {
            return false;
        }
    }

    // A member or element that is not typed as a primitive: null or a reference.
    template <typename T>
    void Slot(const T& value) {
        if constexpr (SaveRecord<T>) {
            Reference(value);
        } else if (!value) {
            Record(nrbf::RecordType::ObjectNull);
        } else {
            Reference(*value);
        }
    }

    template <typename T>
    void Member(const T& value) {
        if constexpr (std::is_same_v<T, int>) {
            out.WriteInt32(value);
        } else if constexpr (std::is_same_v<T, bool>) {
            out.WriteByte(value ? 1 : 0);
        } else if constexpr (std::is_same_v<T, float>) {
            out.WriteSingle(value);
        } else {
            Slot(value);
        }
    }

    template <SaveRecord R>
    void WriteObject(const R& record, std::int32_t id) {
        std::int32_t& first = classIds[IndexIn<R, SaveRecordTypes>::value];
        if (first != 0) {
            Record(nrbf::RecordType::ClassWithId);
            out.WriteInt32(id);
            out.WriteInt32(first);
        } else {
            first = id;
            Record(nrbf::RecordType::ClassWithMembersAndTypes);
            out.WriteInt32(id);
            out.WriteBytes(ClassMetadataBytes<R>());
        }
        std::apply([&](const auto&... field) { (Member(record.*(field.member)), ...); }, SaveRecordFields<R>::Fields);
    }

    template <typename E>
    void WriteObject(const std::vector<E>& list, std::int32_t id) {
        if (list.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
            throw std::length_error("array too long for the format");
        }
        const auto length = static_cast<std::int32_t>(list.size());
        if constexpr (IsPrimitive<E>) {
            Record(nrbf::RecordType::ArraySinglePrimitive);
            out.WriteInt32(id);
            out.WriteInt32(length);
            out.WriteByte(static_cast<std::uint8_t>(PrimitiveOf<E>()));
            if constexpr (std::is_same_v<E, bool>) {
                nrbf::BytesFromFlags(list, out.Extend(list.size()));
            } else if constexpr (std::endian::native == std::endian::little) {
                static_assert(sizeof(E) == 4);
                out.WriteBytes({reinterpret_cast<const char*>(list.data()), list.size() * 4});
            } else {
                for (E item : list) {
                    if constexpr (std::is_same_v<E, float>) {
                        out.WriteSingle(item);
                    } else {
                        out.WriteInt32(item);
                    }
                }
            }
        } else {
            Record(nrbf::RecordType::BinaryArray);
            out.WriteInt32(id);
            // An array whose elements are arrays is a jagged array to the runtime.
            out.WriteByte(static_cast<std::uint8_t>(IsNullableList<E>::value ? nrbf::BinaryArrayType::Jagged
                                                                                : nrbf::BinaryArrayType::Single));
            out.WriteInt32(1);  // rank
            out.WriteInt32(length);
            out.WriteBytes(ElementTypeBytes<E>());
            for (std::size_t i = 0; i < list.size();) {
                std::size_t nulls = 0;
                while (i + nulls < list.size() && IsNull(list[i + nulls])) ++nulls;
                if (nulls == 0) {
                    Slot(list[i]);
                    ++i;
                    continue;
                }
                if (nulls == 1) {
                    Record(nrbf::RecordType::ObjectNull);
                } else if (nulls < 256) {
                    Record(nrbf::RecordType::ObjectNullMultiple256);
                    out.WriteByte(static_cast<std::uint8_t>(nulls));
                } else {
                    Record(nrbf::RecordType::ObjectNullMultiple);
                    out.WriteInt32(static_cast<std::int32_t>(nulls));
                }
                i += nulls;
            }
        }
    }

    nrbf::ByteWriter out;
    std::vector<Queued>& queue;
    std::int32_t classIds[std::tuple_size_v<SaveRecordTypes>] = {};
};

std::vector<Queued>& EncodeQueue() {
    thread_local std::vector<Queued> queue;
    return queue;
}

// Past this a buffer kept between calls is given back rather than held.
constexpr std::size_t KeptRoom = std::size_t{8} << 20;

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
    constexpr auto& fields = SaveRecordFields<R>::Fields;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (
            [&] {
                const auto& field = std::get<I>(fields);
                using Type = std::remove_cvref_t<decltype(record.*(field.member))>;
                std::optional<nrbf::ValueView> member = view.Member(field.name, I);
                if (!member) return;  // an older layout: keep the default
                record.*(field.member) = InPath(field.name, [&] { return DecodeValue<Type>(*member); });
            }(),
            ...);
    }(std::make_index_sequence<std::tuple_size_v<std::remove_cvref_t<decltype(fields)>>>{});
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
                list.push_back(AtIndex(i, [&] { return DecodeValue<E>(view.Element(i)); }));
            }
            return list;
        }
    }
}

// --- reading our own layout straight into the record --------------------------
//
// A stream laid out exactly as RecordEncoder writes it (ids handed out in order
// of first mention, each class's metadata as ours, each list and record where
// the encoder puts it, nothing shared) is read in one pass into the record, with
// no index of the stream. Anything else (a list shared between members, an older
// layout, another writer's ids, a damaged byte, a limit reached) makes it give
// up, and the general reader reads the stream instead: what is accepted, the
// result and every message are the general reader's.

class RecordDecoder;

// A list or record mentioned but not yet read; its id is FirstQueuedId plus its place.
struct Awaited {
    void* into;
    bool (*read)(RecordDecoder&, void*, std::int32_t id);
};

class RecordDecoder {
public:
    RecordDecoder(std::string_view bytes, const nrbf::ReadLimits& limits, std::vector<Awaited>& queue)
        : at(bytes.data()), end(bytes.data() + bytes.size()), limits(limits), queue(queue) {
        queue.clear();
    }

    // False when the stream is not in our layout (or breaks a limit); `record`
    // is then left half read.
    template <SaveRecord R>
    bool Run(R& record) {
        std::int32_t root = 0;
        std::int32_t headerId = 0;
        std::int32_t major = 0;
        std::int32_t minor = 0;
        std::int32_t library = 0;
        if (!Code(nrbf::RecordType::SerializedStreamHeader) || !Int32(root) || !Int32(headerId) || !Int32(major) ||
            !Int32(minor) || root != RootId || major != 1 || minor != 0) {
            return false;
        }
        if (!Code(nrbf::RecordType::BinaryLibrary) || !Int32(library) || library != LibraryId || !SkipString()) {
            return false;
        }
        // The records' lists and nested records are one level below the root.
        if (limits.maxDepth < 2 || !Count(1, 0)) return false;
        if (!ReadObject(record, RootId)) return false;
        for (std::size_t i = 0; i < queue.size(); ++i) {
            const Awaited next = queue[i];  // a copy: reading it may queue more
            if (!next.read(*this, next.into, FirstQueuedId + static_cast<std::int32_t>(i))) return false;
        }
        return Code(nrbf::RecordType::MessageEnd) && at == end;
    }

private:
    // The reads below run a few hundred times per file: kept inline.
    std::size_t Left() const { return static_cast<std::size_t>(end - at); }

    [[gnu::always_inline]] bool Byte(std::uint8_t& value) {
        if (at == end) return false;
        value = static_cast<std::uint8_t>(*at++);
        return true;
    }
    [[gnu::always_inline]] bool Int32(std::int32_t& value) {
        if (Left() < 4) return false;
        std::uint32_t bits = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&bits, at, 4);
        } else {
            for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(at[i])) << (8 * i);
        }
        value = static_cast<std::int32_t>(bits);
        at += 4;
        return true;
    }
    [[gnu::always_inline]] bool Code(nrbf::RecordType type) {
        std::uint8_t code = 0;
        return Byte(code) && code == static_cast<std::uint8_t>(type);
    }
    [[gnu::always_inline]] bool Is(std::int32_t expected) {
        std::int32_t value = 0;
        return Int32(value) && value == expected;
    }
    bool Bytes(std::string_view expected) {
        if (Left() < expected.size() || std::memcmp(at, expected.data(), expected.size()) != 0) return false;
        at += expected.size();
        return true;
    }
    // A length-prefixed string, by the reader's rules for the length.
    bool SkipString() {
        std::uint32_t length = 0;
        for (int i = 0;; ++i) {
            std::uint8_t part = 0;
            if (i == 5 || !Byte(part) || (i == 4 && part > 0x07)) return false;
            length |= static_cast<std::uint32_t>(part & 0x7F) << (7 * i);
            if ((part & 0x80) == 0) break;
        }
        if (length > Left()) return false;
        at += length;
        return true;
    }

    // Charges an object record and its values against the limits, as the reader does.
    bool Count(std::int64_t objectRecords, std::int64_t valuesRead) {
        objects += objectRecords;
        values += valuesRead;
        return objects <= limits.maxObjects && values <= limits.maxValues;
    }
    // Values copied out of arrays, against the budget the general reader charges.
    bool Materialise(std::int64_t count) {
        materialised += count;
        return materialised <= limits.maxMaterialised;
    }

    template <typename T>
    static bool ReadQueued(RecordDecoder& decoder, void* into, std::int32_t id) {
        return decoder.ReadObject(*static_cast<T*>(into), id);
    }

    // A reference to the next object in line: its id must be the next one handed out.
    template <typename T>
    bool Await(T& into) {
        if (!Is(FirstQueuedId + static_cast<std::int32_t>(queue.size()))) return false;
        queue.push_back({&into, &ReadQueued<T>});
        return true;
    }

    // A member or element that is not typed as a primitive: null or a reference.
    template <typename T>
    bool Slot(T& into) {
        std::uint8_t code = 0;
        if (!Byte(code)) return false;
        if (code == static_cast<std::uint8_t>(nrbf::RecordType::ObjectNull)) {
            // A record that may not be null is the general reader's to refuse.
            return !SaveRecord<T>;
        }
        if (code != static_cast<std::uint8_t>(nrbf::RecordType::MemberReference)) return false;
        if constexpr (SaveRecord<T>) {
            return Await(into);
        } else {
            return Await(into.emplace());
        }
    }

    template <typename T>
    bool Member(T& into) {
        if constexpr (std::is_same_v<T, int>) {
            return Int32(into);
        } else if constexpr (std::is_same_v<T, bool>) {
            std::uint8_t value = 0;
            if (!Byte(value)) return false;
            into = value != 0;
            return true;
        } else if constexpr (std::is_same_v<T, float>) {
            std::int32_t bits = 0;
            if (!Int32(bits)) return false;
            into = std::bit_cast<float>(bits);
            return true;
        } else {
            return Slot(into);
        }
    }

    template <SaveRecord R>
    bool ReadObject(R& record, std::int32_t id) {
        constexpr auto& fields = SaveRecordFields<R>::Fields;
        constexpr auto fieldCount = static_cast<std::int64_t>(std::tuple_size_v<std::remove_cvref_t<decltype(fields)>>);
        std::int32_t& first = classIds[IndexIn<R, SaveRecordTypes>::value];
        if (first != 0) {
            if (!Code(nrbf::RecordType::ClassWithId) || !Is(id) || !Is(first)) return false;
        } else {
            if (!Code(nrbf::RecordType::ClassWithMembersAndTypes) || !Is(id) || !Bytes(ClassMetadataBytes<R>())) {
                return false;
            }
            first = id;
        }
        if (!Count(1, fieldCount)) return false;
        return std::apply([&](const auto&... field) { return (Member(record.*(field.member)) && ...); }, fields);
    }

    template <typename E>
    bool ReadObject(std::vector<E>& list, std::int32_t id) {
        std::int32_t length = 0;
        if constexpr (IsPrimitive<E>) {
            std::uint8_t type = 0;
            if (!Code(nrbf::RecordType::ArraySinglePrimitive) || !Is(id) || !Int32(length) || length < 0 ||
                !Byte(type) || type != static_cast<std::uint8_t>(PrimitiveOf<E>())) {
                return false;
            }
            const std::size_t size = std::is_same_v<E, bool> ? 1 : 4;
            const auto count = static_cast<std::size_t>(length);
            if (count > Left() / size || !Count(1, length) || !Materialise(length)) return false;
            if constexpr (std::is_same_v<E, bool>) {
                list = nrbf::FlagsFromBytes({at, count});
            } else {
                list.resize(count);
                if constexpr (std::endian::native == std::endian::little) {
                    if (count != 0) std::memcpy(list.data(), at, count * 4);
                } else {
                    for (std::size_t i = 0; i < count; ++i) {
                        std::uint32_t bits = 0;
                        for (int b = 0; b < 4; ++b) {
                            bits |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(at[i * 4 + b])) << (8 * b);
                        }
                        list[i] = std::bit_cast<E>(bits);
                    }
                }
            }
            at += count * size;
            return true;
        } else {
            std::uint8_t shape = 0;
            const auto expectedShape = static_cast<std::uint8_t>(IsNullableList<E>::value ? nrbf::BinaryArrayType::Jagged
                                                                                          : nrbf::BinaryArrayType::Single);
            if (!Code(nrbf::RecordType::BinaryArray) || !Is(id) || !Byte(shape) || shape != expectedShape || !Is(1) ||
                !Int32(length) || length < 0 || !Bytes(ElementTypeBytes<E>())) {
                return false;
            }
            if (!Count(1, length) || !Materialise(length)) return false;
            list.resize(static_cast<std::size_t>(length));
            std::size_t filled = 0;
            while (filled < list.size()) {
                std::uint8_t code = 0;
                if (!Byte(code)) return false;
                std::int64_t nulls = 0;
                if (code == static_cast<std::uint8_t>(nrbf::RecordType::MemberReference)) {
                    E& element = list[filled++];
                    bool queued = false;
                    if constexpr (SaveRecord<E>) {
                        queued = Await(element);
                    } else {
                        queued = Await(element.emplace());
                    }
                    if (!queued) return false;
                    continue;
                }
                if (code == static_cast<std::uint8_t>(nrbf::RecordType::ObjectNull)) {
                    nulls = 1;
                } else if (code == static_cast<std::uint8_t>(nrbf::RecordType::ObjectNullMultiple256)) {
                    std::uint8_t count = 0;
                    if (!Byte(count)) return false;
                    nulls = count;
                } else if (code == static_cast<std::uint8_t>(nrbf::RecordType::ObjectNullMultiple)) {
                    std::int32_t count = 0;
                    if (!Int32(count)) return false;
                    nulls = count;
                } else {
                    return false;
                }
                if (SaveRecord<E> || nulls <= 0 || nulls > static_cast<std::int64_t>(list.size() - filled)) return false;
                filled += static_cast<std::size_t>(nulls);  // already null
            }
            return true;
        }
    }

    const char* at;
    const char* end;
    const nrbf::ReadLimits& limits;
    std::vector<Awaited>& queue;
    std::int64_t objects = 0;
    std::int64_t values = 0;
    std::int64_t materialised = 0;
    std::int32_t classIds[std::tuple_size_v<SaveRecordTypes>] = {};
};

std::vector<Awaited>& DecodeQueue() {
    thread_local std::vector<Awaited> queue;
    return queue;
}

std::string& Library() {
    static std::string name = "Tamerlands.Saves";
    return name;
}

}  // namespace

const std::string& SaveRecordCodec::LibraryName() { return Library(); }

void SaveRecordCodec::SetLibraryName(std::string name) { Library() = std::move(name); }

template <SaveRecord T>
void SaveRecordCodec::Encode(const T& record, std::string& into) {
    RecordEncoder(into, EncodeQueue()).Run(record, Library());
}

template <SaveRecord T>
std::string SaveRecordCodec::Encode(const T& record) {
    // Written in place into a string the size of this record's last image, so
    // the image is allocated once while a record keeps its size (a save's does),
    // and never copied.
    thread_local std::size_t lastSize[std::tuple_size_v<SaveRecordTypes>] = {};
    std::size_t& size = lastSize[IndexIn<T, SaveRecordTypes>::value];
    std::string image(size, '\0');
    Encode(record, image);
    size = image.size();
    return image;
}

template <SaveRecord T>
SaveDecodeResult<T> SaveRecordCodec::Decode(std::string_view bytes, const nrbf::ReadLimits& limits) {
    // Our own layout goes straight into the record; any other stream through the
    // general reader, whose lists are kept for the thread. Either way a decode
    // allocates only the record's own lists.
    SaveDecodeResult<T> result{SaveDecodeStatus::Ok, T{}, {}};
    if (RecordDecoder(bytes, limits, DecodeQueue()).Run(*result.record)) return result;

    thread_local nrbf::Document document;
    try {
        document.ParseInPlace(bytes, limits);
        result = Decode<T>(document);
    } catch (const nrbf::DecodeError& error) {
        result = {SaveDecodeStatus::Damaged, std::nullopt, error.what()};
    }
    if (document.Index().Footprint() > KeptRoom) document.Release();
    return result;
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
    template void SaveRecordCodec::Encode<T>(const T&, std::string&);                                          \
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
