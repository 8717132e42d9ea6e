#include "platform/nrbf/Reader.h"

#include "platform/nrbf/ByteReader.h"
#include "platform/nrbf/DecodeError.h"

#include <fmt/format.h>

#include <limits>
#include <utility>

namespace platform::nrbf {

namespace {

constexpr std::size_t Unfinished = std::numeric_limits<std::size_t>::max();
// The runtime refuses arrays of more dimensions than this.
constexpr std::int32_t MaxRank = 32;

std::string RecordName(std::uint8_t code) {
    if (code <= 17 || code == 21 || code == 22) {
        return std::string(Name(static_cast<RecordType>(code)));
    }
    return fmt::format("unknown record type {}", code);
}

class Parser {
public:
    Parser(std::string_view bytes, const ReadLimits& limits) : in(bytes), limits(limits) {}

    Graph Run() {
        ReadHeader();
        for (;;) {
            if (in.AtEnd()) in.Fail("stream ends before its message end record");
            std::size_t start = in.Offset();
            std::uint8_t code = in.ReadByte();
            if (code == static_cast<std::uint8_t>(RecordType::MessageEnd)) break;
            if (code == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
                ReadLibrary();
                continue;
            }
            if (!IsObjectRecord(code)) {
                FailAt(start, fmt::format("{} cannot stand at the top level", RecordName(code)));
            }
            ReadObject(static_cast<RecordType>(code), 1);
        }
        if (!in.AtEnd()) in.Fail(fmt::format("{} bytes follow the message end", in.Remaining()));
        CheckReferences();
        return std::move(graph);
    }

private:
    [[noreturn]] void FailAt(std::size_t offset, const std::string& message) {
        throw DecodeError(fmt::format("at byte {}: {}", offset, message));
    }

    static bool IsObjectRecord(std::uint8_t code) {
        switch (static_cast<RecordType>(code)) {
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryObjectString:
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: return true;
            default: return false;
        }
    }

    void ReadHeader() {
        if (in.AtEnd()) in.Fail("empty stream");
        std::uint8_t code = in.ReadByte();
        if (code != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
            FailAt(0, fmt::format("not an MS-NRBF stream: it starts with byte 0x{:02x}", code));
        }
        graph.rootId = in.ReadInt32();
        in.ReadInt32();  // header id: used by remoting only
        std::int32_t major = in.ReadInt32();
        std::int32_t minor = in.ReadInt32();
        if (major != 1 || minor != 0) {
            in.Fail(fmt::format("format version {}.{} (only 1.0 exists)", major, minor));
        }
    }

    void CheckReferences() {
        for (auto [id, offset] : references) {
            if (!graph.objectIndex.contains(id)) {
                FailAt(offset, fmt::format("reference to object {}, which the stream never defines", id));
            }
        }
        for (auto [id, offset] : libraryUses) {
            if (!graph.libraries.contains(id)) {
                FailAt(offset, fmt::format("class refers to library {}, which the stream never defines", id));
            }
        }
        if (!graph.objectIndex.contains(graph.rootId)) {
            in.Fail(fmt::format("the root object {} is never defined", graph.rootId));
        }
    }

    void CountObject() {
        if (++objectCount > limits.maxObjects) {
            in.Fail(fmt::format("more than {} records", limits.maxObjects));
        }
    }

    void CountValues(std::int64_t count) {
        valueCount += count;
        if (count < 0 || valueCount > limits.maxValues) {
            in.Fail(fmt::format("more than {} values", limits.maxValues));
        }
    }

    void CheckDepth(int depth) {
        if (depth > limits.maxDepth) in.Fail(fmt::format("records nested deeper than {}", limits.maxDepth));
    }

    // Takes an object id for a record being read, so a duplicate is caught even
    // while the first holder is still open.
    std::int32_t ClaimId() {
        std::size_t start = in.Offset();
        std::int32_t id = in.ReadInt32();
        if (id == 0) FailAt(start, "object id 0");
        CountObject();
        if (!graph.objectIndex.emplace(id, Unfinished).second) {
            FailAt(start, fmt::format("object id {} appears twice", id));
        }
        return id;
    }

    void Finish(Object object) {
        std::int32_t id = object.id;
        graph.objects.push_back(std::move(object));
        graph.objectIndex[id] = graph.objects.size() - 1;
    }

    void ReadLibrary() {
        std::size_t start = in.Offset();
        std::int32_t id = in.ReadInt32();
        CountObject();
        std::string name = in.ReadString();
        if (!graph.libraries.emplace(id, std::move(name)).second) {
            FailAt(start, fmt::format("library id {} appears twice", id));
        }
    }

    std::int32_t ReadLibraryId() {
        std::size_t start = in.Offset();
        std::int32_t id = in.ReadInt32();
        libraryUses.emplace_back(id, start);
        return id;
    }

    PrimitiveType ReadPrimitiveType() {
        std::size_t start = in.Offset();
        std::uint8_t code = in.ReadByte();
        if (!IsValuePrimitive(code)) FailAt(start, fmt::format("{} is not a primitive type code", code));
        return static_cast<PrimitiveType>(code);
    }

    BinaryType ReadBinaryType() {
        std::size_t start = in.Offset();
        std::uint8_t code = in.ReadByte();
        if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
            FailAt(start, fmt::format("{} is not a member type code", code));
        }
        return static_cast<BinaryType>(code);
    }

    // The part of a member type that follows the list of type codes.
    void ReadAdditionalInfo(MemberType& type) {
        switch (type.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: type.primitive = ReadPrimitiveType(); break;
            case BinaryType::SystemClass: type.className = in.ReadString(); break;
            case BinaryType::Class:
                type.className = in.ReadString();
                type.libraryId = ReadLibraryId();
                break;
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray: break;
        }
    }

    Value ReadPrimitive(PrimitiveType type) {
        switch (type) {
            case PrimitiveType::Char: return Value::Primitive(type, in.ReadChar());
            case PrimitiveType::Decimal:
                graph.decimals.push_back(in.ReadString());
                return Value::Primitive(type, graph.decimals.size() - 1);
            default: break;
        }
        int size = PrimitiveSize(type);
        std::string_view raw = in.ReadBytes(static_cast<std::size_t>(size));
        std::uint64_t bits = 0;
        for (int i = 0; i < size; ++i) {
            bits |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(raw[i])) << (8 * i);
        }
        return Value::Primitive(type, bits);
    }

    // A value that is a record of its own: null, a reference, a boxed primitive or
    // an object written in place. Inside arrays a run of nulls may stand for many
    // elements; `nullRun` receives its length (0 for anything else).
    Value ReadValueRecord(int depth, std::int64_t* nullRun) {
        CheckDepth(depth);
        for (;;) {
            std::size_t start = in.Offset();
            std::uint8_t code = in.ReadByte();
            switch (static_cast<RecordType>(code)) {
                case RecordType::BinaryLibrary: ReadLibrary(); continue;
                case RecordType::ObjectNull: return Value::Null();
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    if (nullRun == nullptr) FailAt(start, "a run of nulls outside an array");
                    std::int64_t count = code == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256)
                                             ? in.ReadByte()
                                             : in.ReadInt32();
                    if (count <= 0) FailAt(start, fmt::format("a run of {} nulls", count));
                    *nullRun = count;
                    return Value::Null();
                }
                case RecordType::MemberReference: {
                    std::size_t idOffset = in.Offset();
                    std::int32_t id = in.ReadInt32();
                    references.emplace_back(id, idOffset);
                    return Value::Reference(id);
                }
                case RecordType::MemberPrimitiveTyped: return ReadPrimitive(ReadPrimitiveType());
                default: break;
            }
            if (!IsObjectRecord(code)) {
                FailAt(start, fmt::format("{} cannot stand where a value belongs", RecordName(code)));
            }
            return Value::Reference(ReadObject(static_cast<RecordType>(code), depth));
        }
    }

    std::int32_t ReadObject(RecordType type, int depth) {
        CheckDepth(depth);
        switch (type) {
            case RecordType::ClassWithId: return ReadClassWithId(depth);
            case RecordType::SystemClassWithMembers: return ReadClass(type, depth, true, false);
            case RecordType::ClassWithMembers: return ReadClass(type, depth, false, false);
            case RecordType::SystemClassWithMembersAndTypes: return ReadClass(type, depth, true, true);
            case RecordType::ClassWithMembersAndTypes: return ReadClass(type, depth, false, true);
            case RecordType::BinaryObjectString: {
                Object object;
                object.kind = Object::Kind::String;
                object.record = type;
                object.id = ClaimId();
                object.text = in.ReadString();
                Finish(std::move(object));
                return graph.objects.back().id;
            }
            case RecordType::BinaryArray: return ReadBinaryArray(depth);
            case RecordType::ArraySinglePrimitive: {
                Object object = StartSingleArray(type);
                object.elementType.binaryType = BinaryType::Primitive;
                object.elementType.primitive = ReadPrimitiveType();
                ReadPrimitiveElements(object);
                return FinishArray(std::move(object));
            }
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: {
                Object object = StartSingleArray(type);
                object.elementType.binaryType =
                    type == RecordType::ArraySingleObject ? BinaryType::Object : BinaryType::String;
                ReadElementRecords(object, depth);
                return FinishArray(std::move(object));
            }
            default: in.Fail(fmt::format("{} is not an object record", Name(type)));
        }
    }

    std::int32_t ReadClass(RecordType type, int depth, bool system, bool withTypes) {
        Object object;
        object.kind = Object::Kind::Class;
        object.record = type;
        object.id = ClaimId();
        ClassMetadata metadata;
        metadata.system = system;
        metadata.hasMemberTypes = withTypes;
        metadata.name = in.ReadString();
        std::size_t countOffset = in.Offset();
        std::int32_t count = in.ReadInt32();
        if (count < 0) FailAt(countOffset, fmt::format("class {} has {} members", Printable(metadata.name), count));
        in.Require(static_cast<std::uint64_t>(count), 1, "member names");
        metadata.memberNames.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) metadata.memberNames.push_back(in.ReadString());
        if (withTypes) {
            in.Require(static_cast<std::uint64_t>(count), 1, "member types");
            metadata.memberTypes.resize(static_cast<std::size_t>(count));
            for (auto& member : metadata.memberTypes) member.binaryType = ReadBinaryType();
            for (auto& member : metadata.memberTypes) ReadAdditionalInfo(member);
        }
        if (!system) metadata.libraryId = ReadLibraryId();
        graph.metadata.push_back(std::move(metadata));
        object.metadata = graph.metadata.size() - 1;
        // Known before the members, so an instance nested inside may already reuse it.
        metadataById[object.id] = object.metadata;
        ReadMembers(object, depth);
        Finish(std::move(object));
        return graph.objects.back().id;
    }

    std::int32_t ReadClassWithId(int depth) {
        Object object;
        object.kind = Object::Kind::Class;
        object.record = RecordType::ClassWithId;
        object.id = ClaimId();
        std::size_t start = in.Offset();
        std::int32_t metadataId = in.ReadInt32();
        auto found = metadataById.find(metadataId);
        if (found == metadataById.end()) {
            FailAt(start, fmt::format("class metadata of object {} is used before it appears", metadataId));
        }
        object.metadata = found->second;
        metadataById[object.id] = object.metadata;
        ReadMembers(object, depth);
        Finish(std::move(object));
        return graph.objects.back().id;
    }

    void ReadMembers(Object& object, int depth) {
        // Copied: reading members may add metadata and move the vector.
        const std::size_t index = object.metadata;
        const std::size_t count = graph.metadata[index].memberNames.size();
        in.Require(count, 1, "member values");
        CountValues(static_cast<std::int64_t>(count));
        object.members.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            const ClassMetadata& metadata = graph.metadata[index];
            if (metadata.hasMemberTypes && metadata.memberTypes[i].binaryType == BinaryType::Primitive) {
                object.members.push_back(ReadPrimitive(metadata.memberTypes[i].primitive));
            } else {
                object.members.push_back(ReadValueRecord(depth + 1, nullptr));
            }
        }
    }

    Object StartSingleArray(RecordType type) {
        Object object;
        object.kind = Object::Kind::Array;
        object.record = type;
        object.arrayType = BinaryArrayType::Single;
        object.id = ClaimId();
        std::size_t start = in.Offset();
        std::int32_t length = in.ReadInt32();
        if (length < 0) FailAt(start, fmt::format("array length {}", length));
        object.lengths = {length};
        object.lowerBounds = {0};
        object.elementCount = length;
        return object;
    }

    std::int32_t ReadBinaryArray(int depth) {
        Object object;
        object.kind = Object::Kind::Array;
        object.record = RecordType::BinaryArray;
        object.id = ClaimId();
        std::size_t start = in.Offset();
        std::uint8_t shape = in.ReadByte();
        if (shape > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset)) {
            FailAt(start, fmt::format("{} is not an array shape", shape));
        }
        object.arrayType = static_cast<BinaryArrayType>(shape);
        start = in.Offset();
        std::int32_t rank = in.ReadInt32();
        if (rank < 1 || rank > MaxRank) FailAt(start, fmt::format("array rank {}", rank));
        in.Require(static_cast<std::uint64_t>(rank), 4, "array lengths");
        std::int64_t count = 1;
        for (std::int32_t i = 0; i < rank; ++i) {
            start = in.Offset();
            std::int32_t length = in.ReadInt32();
            if (length < 0) FailAt(start, fmt::format("array length {}", length));
            object.lengths.push_back(length);
            // Stop multiplying once past the limit so the product cannot overflow.
            count = count > limits.maxValues ? count : count * length;
        }
        if (count > limits.maxValues) in.Fail(fmt::format("array of more than {} elements", limits.maxValues));
        object.lowerBounds.assign(static_cast<std::size_t>(rank), 0);
        if (IsOffsetArray(object.arrayType)) {
            in.Require(static_cast<std::uint64_t>(rank), 4, "array lower bounds");
            for (auto& bound : object.lowerBounds) bound = in.ReadInt32();
        }
        object.elementCount = count;
        object.elementType.binaryType = ReadBinaryType();
        ReadAdditionalInfo(object.elementType);
        if (object.elementType.binaryType == BinaryType::Primitive) {
            ReadPrimitiveElements(object);
        } else {
            ReadElementRecords(object, depth);
        }
        return FinishArray(std::move(object));
    }

    void ReadPrimitiveElements(Object& object) {
        CountValues(object.elementCount);
        PrimitiveType type = object.elementType.primitive;
        auto count = static_cast<std::uint64_t>(object.elementCount);
        if (int size = PrimitiveSize(type); size > 0) {
            in.Require(count, static_cast<std::uint64_t>(size), "array elements");
            object.packed = std::string(in.ReadBytes(count * static_cast<std::uint64_t>(size)));
            return;
        }
        in.Require(count, 1, "array elements");
        object.elements.reserve(count);
        for (std::uint64_t i = 0; i < count; ++i) object.elements.push_back(ReadPrimitive(type));
    }

    void ReadElementRecords(Object& object, int depth) {
        CountValues(object.elementCount);
        std::int64_t filled = 0;
        while (filled < object.elementCount) {
            std::size_t start = in.Offset();
            std::int64_t nullRun = 0;
            Value value = ReadValueRecord(depth + 1, &nullRun);
            if (nullRun > 0) {
                if (nullRun > object.elementCount - filled) {
                    FailAt(start, fmt::format("a run of {} nulls overruns an array with {} elements left",
                                              nullRun, object.elementCount - filled));
                }
                object.elements.resize(object.elements.size() + static_cast<std::size_t>(nullRun));
                filled += nullRun;
            } else {
                object.elements.push_back(value);
                ++filled;
            }
        }
    }

    std::int32_t FinishArray(Object object) {
        std::int32_t id = object.id;
        Finish(std::move(object));
        return id;
    }

    ByteReader in;
    const ReadLimits& limits;
    Graph graph;
    std::int64_t objectCount = 0;
    std::int64_t valueCount = 0;
    std::unordered_map<std::int32_t, std::size_t> metadataById;
    std::vector<std::pair<std::int32_t, std::size_t>> references;   // id, offset of the reference
    std::vector<std::pair<std::int32_t, std::size_t>> libraryUses;  // id, offset of the use
};

}  // namespace

Graph Reader::Parse(std::string_view bytes, const ReadLimits& limits) {
    return Parser(bytes, limits).Run();
}

}  // namespace platform::nrbf
