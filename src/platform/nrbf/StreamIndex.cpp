/*
 * Reads a stream in one forward pass into flat lists that refer to each other by position, with
 * names, texts and packed elements left as views into the stream bytes. StreamIndex::Parse empties
 * the lists and runs an IndexParser over them. The parser recurses from a value to the object
 * written in its place and back, and each object joins the list once it is complete. References,
 * library uses and the root may name things defined later, so they are checked only after the last
 * record. Counts are held against the limits before the value list grows.
 */
#include "platform/nrbf/StreamIndex.h"

#include "platform/nrbf/ByteReader.h"
#include "platform/nrbf/DecodeError.h"

#include <fmt/format.h>

namespace platform::nrbf {

namespace {

// An object whose id is taken but whose record is still being read.
constexpr std::uint32_t Unfinished = IdTable::Missing - 1;
// The runtime refuses arrays of more dimensions than this.
constexpr std::int32_t MaxRank = 32;

// Name() is asked only for codes the RecordType enum has, so code 18, for example, gives "unknown
// record type 18".
std::string RecordName(std::uint8_t code) {
    if (code <= 17 || code == 21 || code == 22) {
        return std::string(Name(static_cast<RecordType>(code)));
    }
    return fmt::format("unknown record type {}", code);
}

// Must accept the same codes as the switch in ReadObject, since callers pass on whatever gets
// through here. Casting an arbitrary byte is fine, as the enum has a fixed underlying type and
// unknown codes reach the default.
bool IsObjectRecord(std::uint8_t code) {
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

// Counts capacity rather than size, because a cleared list still holds its memory.
template <typename T>
std::size_t Room(const std::vector<T>& list) {
    return list.capacity() * sizeof(T);
}

}  // namespace

// Reads one stream into a StreamIndex. Every object's members or elements get
// their run of values as soon as their count is known, so an object nested in
// place inside another appends after it and neither moves.
class IndexParser {
public:
    IndexParser(StreamIndex& index, std::string_view bytes, const ReadLimits& limits)
        : index(index), in(bytes), limits(limits) {}

    void Run() {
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
            // A top-level object has depth 1, so a maxDepth of 64 allows 63 further levels inside
            // it.
            ReadObject(static_cast<RecordType>(code), 1);
        }
        if (!in.AtEnd()) in.Fail(fmt::format("{} bytes follow the message end", in.Remaining()));
        // Has to wait for the message end, as a reference may come before the object it names.
        CheckReferences();
    }

private:
    // Callers save the offset before reading a field, so the message points at the start of the
    // bad field and not past it.
    [[noreturn]] void FailAt(std::size_t offset, const std::string& message) {
        throw DecodeError(fmt::format("at byte {}: {}", offset, message));
    }

    void ReadHeader() {
        if (in.AtEnd()) in.Fail("empty stream");
        std::uint8_t code = in.ReadByte();
        if (code != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
            FailAt(0, fmt::format("not an MS-NRBF stream: it starts with byte 0x{:02x}", code));
        }
        // Only noted here; whether such an object exists is known at the end of the stream.
        index.rootId = in.ReadInt32();
        in.ReadInt32();  // header id: used by remoting only
        std::int32_t major = in.ReadInt32();
        std::int32_t minor = in.ReadInt32();
        if (major != 1 || minor != 0) {
            in.Fail(fmt::format("format version {}.{} (only 1.0 exists)", major, minor));
        }
    }

    // Ids are looked up here and not where they were read. The offset stored with each one lets
    // the message name the place of the reference, though the reader has long moved past it. A
    // root id of 0 fails too, since ClaimId never lets an object take it.
    void CheckReferences() {
        for (auto [id, offset] : index.references) {
            if (!index.objectIndex.Contains(id)) {
                FailAt(offset, fmt::format("reference to object {}, which the stream never defines", id));
            }
        }
        for (auto [id, offset] : index.libraryUses) {
            if (!index.libraryIndex.Contains(id)) {
                FailAt(offset, fmt::format("class refers to library {}, which the stream never defines", id));
            }
        }
        if (!index.objectIndex.Contains(index.rootId)) {
            in.Fail(fmt::format("the root object {} is never defined", index.rootId));
        }
    }

    // Counts libraries as well as objects. Exactly maxObjects records pass; the next one fails.
    void CountObject() {
        if (++objectCount > limits.maxObjects) {
            in.Fail(fmt::format("more than {} records", limits.maxObjects));
        }
    }

    // Must be called before TakeValues, so that the value list never grows past the limit. Packed
    // elements are counted too, although they take no room in that list.
    void CountValues(std::int64_t count) {
        valueCount += count;
        if (count < 0 || valueCount > limits.maxValues) {
            in.Fail(fmt::format("more than {} values", limits.maxValues));
        }
    }

    // Reading nested records is recursive, so this bound also limits how much stack a stream can
    // use.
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
        // The placeholder only marks the id as taken; Finish replaces it with the real position.
        // An object may refer to its own id meanwhile, because references are not looked up until
        // the end.
        if (!index.objectIndex.Insert(id, Unfinished)) {
            FailAt(start, fmt::format("object id {} appears twice", id));
        }
        return id;
    }

    // Objects are listed in the order they are completed, so nested ones come first: if object 1
    // holds object 2 in place, 2 gets position 0 and 1 gets position 1. Set is needed here, as
    // Insert would leave the placeholder from ClaimId standing.
    std::int32_t Finish(const IndexObject& object) {
        index.objects.push_back(object);
        index.objectIndex.Set(object.id, static_cast<std::uint32_t>(index.objects.size() - 1));
        return object.id;
    }

    // A run of `count` values for the object being read, all null until filled.
    static std::uint32_t TakeValues(std::vector<Value>& values, std::size_t count) {
        // With 10 values present and a count of 3 the run is 10 to 12, and an object nested inside
        // starts at 13. A position is returned and not a pointer, because a later resize may move
        // the list.
        const std::size_t first = values.size();
        values.resize(first + count);
        return static_cast<std::uint32_t>(first);
    }

    void ReadLibrary() {
        std::size_t start = in.Offset();
        std::int32_t id = in.ReadInt32();
        CountObject();
        std::string_view name = in.ReadStringView();
        // The size before the append is the position the library is about to get. Libraries have
        // an id table of their own, so a library and an object may share a number.
        if (!index.libraryIndex.Insert(id, static_cast<std::uint32_t>(index.libraries.size()))) {
            FailAt(start, fmt::format("library id {} appears twice", id));
        }
        index.libraries.emplace_back(id, name);
    }

    std::int32_t ReadLibraryId() {
        std::size_t start = in.Offset();
        std::int32_t id = in.ReadInt32();
        // The library may be defined further on, so the use is noted with its offset for
        // CheckReferences.
        index.libraryUses.emplace_back(id, start);
        return id;
    }

    PrimitiveType ReadPrimitiveType() {
        std::size_t start = in.Offset();
        std::uint8_t code = in.ReadByte();
        // Rejecting bad codes here means that ReadPrimitive and PrimitiveSize only meet types that
        // can carry a value.
        if (!IsValuePrimitive(code)) FailAt(start, fmt::format("{} is not a primitive type code", code));
        return static_cast<PrimitiveType>(code);
    }

    BinaryType ReadBinaryType() {
        std::size_t start = in.Offset();
        std::uint8_t code = in.ReadByte();
        // The codes run from 0 to PrimitiveArray without a gap, so one upper bound is enough.
        if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
            FailAt(start, fmt::format("{} is not a member type code", code));
        }
        return static_cast<BinaryType>(code);
    }

    // The part of a member type that follows the list of type codes.
    void ReadAdditionalInfo(IndexType& type) {
        switch (type.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: type.primitive = ReadPrimitiveType(); break;
            case BinaryType::SystemClass: type.className = in.ReadStringView(); break;
            case BinaryType::Class:
                type.className = in.ReadStringView();
                type.libraryId = ReadLibraryId();
                break;
            // These four have no further bytes in the stream; reading anything here would shift
            // all that follows.
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray: break;
        }
    }

    Value ReadPrimitive(PrimitiveType type) {
        // Char and Decimal must be handled first: PrimitiveSize gives 0 for them, so the loop
        // below would read nothing.
        switch (type) {
            case PrimitiveType::Char: return Value::Primitive(type, in.ReadChar());
            case PrimitiveType::Decimal:
                index.decimals.push_back(in.ReadStringView());
                // The value holds the position of its text, so the first decimal of a stream has
                // bits 0.
                return Value::Primitive(type, index.decimals.size() - 1);
            default: break;
        }
        // The common members, read without the general loop (a short stream falls
        // through to it for its message).
        if (type == PrimitiveType::Int32 && in.Remaining() >= 4) {
            return Value::Primitive(type, static_cast<std::uint32_t>(in.ReadInt32()));
        }
        // The byte is kept as read, so a flag stored as 2 has bits 2, not 1.
        if (type == PrimitiveType::Boolean && in.Remaining() >= 1) return Value::Primitive(type, in.ReadByte());
        int size = PrimitiveSize(type);
        std::string_view raw = in.ReadBytes(static_cast<std::size_t>(size));
        std::uint64_t bits = 0;
        for (int i = 0; i < size; ++i) {
            // Puts the bytes together lowest first: FE FF for an Int16 gives 0xFFFE. The inner
            // cast to uint8_t keeps a byte of 0x80 or more from being sign-extended over the
            // higher bits.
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
                // A library record may stand in front of a value. It is taken in and the loop
                // reads on, so the caller still gets exactly one value.
                case RecordType::BinaryLibrary: ReadLibrary(); continue;
                case RecordType::ObjectNull: return Value::Null();
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    // ReadMembers passes no nullRun, so each class member needs a record of its
                    // own.
                    if (nullRun == nullptr) FailAt(start, "a run of nulls outside an array");
                    std::int64_t count = code == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256)
                                             ? in.ReadByte()
                                             : in.ReadInt32();
                    // A run of 0 has to be refused: the caller takes a nullRun of 0 to mean an
                    // ordinary value and would store one null for it.
                    if (count <= 0) FailAt(start, fmt::format("a run of {} nulls", count));
                    *nullRun = count;
                    return Value::Null();
                }
                case RecordType::MemberReference: {
                    std::size_t idOffset = in.Offset();
                    std::int32_t id = in.ReadInt32();
                    // Kept with the offset of the id, as the object may not have been read yet.
                    index.references.emplace_back(id, idOffset);
                    return Value::Reference(id);
                }
                case RecordType::MemberPrimitiveTyped: return ReadPrimitive(ReadPrimitiveType());
                default: break;
            }
            if (!IsObjectRecord(code)) {
                FailAt(start, fmt::format("{} cannot stand where a value belongs", RecordName(code)));
            }
            // The nested object is stored in the index and its holder keeps only the id, so an
            // object written in place and one referred to look the same afterwards.
            return Value::Reference(ReadObject(static_cast<RecordType>(code), depth));
        }
    }

    // Expects the record's code byte to be consumed already and returns the id of the finished
    // object.
    std::int32_t ReadObject(RecordType type, int depth) {
        CheckDepth(depth);
        switch (type) {
            case RecordType::ClassWithId: return ReadClassWithId(depth);
            case RecordType::SystemClassWithMembers: return ReadClass(type, depth, true, false);
            case RecordType::ClassWithMembers: return ReadClass(type, depth, false, false);
            case RecordType::SystemClassWithMembersAndTypes: return ReadClass(type, depth, true, true);
            case RecordType::ClassWithMembersAndTypes: return ReadClass(type, depth, false, true);
            case RecordType::BinaryObjectString: {
                IndexObject object;
                object.kind = Object::Kind::String;
                object.record = type;
                object.id = ClaimId();
                object.text = in.ReadStringView();
                return Finish(object);
            }
            case RecordType::BinaryArray: return ReadBinaryArray(depth);
            case RecordType::ArraySinglePrimitive: {
                IndexObject object = StartSingleArray(type);
                object.elementType.binaryType = BinaryType::Primitive;
                object.elementType.primitive = ReadPrimitiveType();
                ReadPrimitiveElements(object);
                return Finish(object);
            }
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: {
                IndexObject object = StartSingleArray(type);
                object.elementType.binaryType =
                    type == RecordType::ArraySingleObject ? BinaryType::Object : BinaryType::String;
                ReadElementRecords(object, depth);
                return Finish(object);
            }
            default: in.Fail(fmt::format("{} is not an object record", Name(type)));
        }
    }

    // The reads follow the order on the wire: id, name, member count, names, types if present,
    // library id unless a system class, then the values. None of them can be swapped.
    std::int32_t ReadClass(RecordType type, int depth, bool system, bool withTypes) {
        IndexObject object;
        object.kind = Object::Kind::Class;
        object.record = type;
        object.id = ClaimId();
        IndexClass metadata;
        metadata.system = system;
        metadata.hasMemberTypes = withTypes;
        metadata.name = in.ReadStringView();
        std::size_t countOffset = in.Offset();
        std::int32_t count = in.ReadInt32();
        if (count < 0) FailAt(countOffset, fmt::format("class {} has {} members", Printable(metadata.name), count));
        in.Require(static_cast<std::uint64_t>(count), 1, "member names");
        metadata.firstMember = static_cast<std::uint32_t>(index.memberNames.size());
        metadata.memberCount = static_cast<std::uint32_t>(count);
        for (std::int32_t i = 0; i < count; ++i) index.memberNames.push_back(in.ReadStringView());
        // Grown even for a class without types, so that names and types stay parallel. If a class
        // with two untyped members comes first, the next class has firstMember 2 in both lists.
        index.memberTypes.resize(index.memberNames.size());
        if (withTypes) {
            in.Require(static_cast<std::uint64_t>(count), 1, "member types");
            // All type codes come before the first piece of additional info, so the two loops
            // cannot be merged.
            for (std::int32_t i = 0; i < count; ++i) {
                index.memberTypes[metadata.firstMember + i].binaryType = ReadBinaryType();
            }
            for (std::int32_t i = 0; i < count; ++i) ReadAdditionalInfo(index.memberTypes[metadata.firstMember + i]);
        }
        if (!system) metadata.libraryId = ReadLibraryId();
        index.classes.push_back(metadata);
        object.classIndex = static_cast<std::uint32_t>(index.classes.size() - 1);
        // Known before the members, so an instance nested inside may already reuse it.
        index.classById.Set(object.id, object.classIndex);
        ReadMembers(object, depth);
        return Finish(object);
    }

    // Reads an instance that borrows the class layout of an earlier object, named by that object's
    // id.
    std::int32_t ReadClassWithId(int depth) {
        IndexObject object;
        object.kind = Object::Kind::Class;
        object.record = RecordType::ClassWithId;
        object.id = ClaimId();
        std::size_t start = in.Offset();
        std::int32_t metadataId = in.ReadInt32();
        std::uint32_t found = index.classById.Find(metadataId);
        if (found == IdTable::Missing) {
            FailAt(start, fmt::format("class metadata of object {} is used before it appears", metadataId));
        }
        object.classIndex = found;
        // Registers the layout under this id as well: if object 2 borrows from 1, object 3 may
        // name either 1 or 2.
        index.classById.Set(object.id, object.classIndex);
        ReadMembers(object, depth);
        return Finish(object);
    }

    void ReadMembers(IndexObject& object, int depth) {
        const IndexClass metadata = index.classes[object.classIndex];  // a copy: nested classes may move the list
        const std::size_t count = metadata.memberCount;
        // Each member takes at least one byte, be it a bare primitive or a record, as runs of
        // nulls are refused here.
        in.Require(count, 1, "member values");
        CountValues(static_cast<std::int64_t>(count));
        object.firstValue = TakeValues(index.values, count);
        object.valueCount = static_cast<std::uint32_t>(count);
        for (std::size_t i = 0; i < count; ++i) {
            // Looked up anew on each turn and not used after the read, because a nested class may
            // grow the type list and leave the reference dangling.
            const IndexType& type = index.memberTypes[metadata.firstMember + i];
            // Only members declared as primitives are written bare. Without declared types every
            // value comes as a record, and a primitive then carries its own type code.
            Value value = metadata.hasMemberTypes && type.binaryType == BinaryType::Primitive
                              ? ReadPrimitive(type.primitive)
                              : ReadValueRecord(depth + 1, nullptr);
            // Stored after the read through a fresh index, since a nested object may have grown
            // and moved the value list.
            index.values[object.firstValue + i] = value;
        }
    }

    // Reads the id and length shared by the three single-array records. The caller adds the
    // element type, reads the elements and calls Finish.
    IndexObject StartSingleArray(RecordType type) {
        IndexObject object;
        object.kind = Object::Kind::Array;
        object.record = type;
        object.arrayType = BinaryArrayType::Single;
        object.id = ClaimId();
        std::size_t start = in.Offset();
        std::int32_t length = in.ReadInt32();
        if (length < 0) FailAt(start, fmt::format("array length {}", length));
        object.firstDimension = static_cast<std::uint32_t>(index.lengths.size());
        object.rank = 1;
        index.lengths.push_back(length);
        // Appended together with the length so that one firstDimension serves both lists.
        index.lowerBounds.push_back(0);
        object.elementCount = length;
        return object;
    }

    std::int32_t ReadBinaryArray(int depth) {
        IndexObject object;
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
        object.firstDimension = static_cast<std::uint32_t>(index.lengths.size());
        object.rank = static_cast<std::uint32_t>(rank);
        std::int64_t count = 1;
        for (std::int32_t i = 0; i < rank; ++i) {
            start = in.Offset();
            std::int32_t length = in.ReadInt32();
            if (length < 0) FailAt(start, fmt::format("array length {}", length));
            index.lengths.push_back(length);
            // Stop multiplying once past the limit so the product cannot overflow.
            count = count > limits.maxValues ? count : count * length;
        }
        // The product stays well within 64 bits: with the default limit of 2^20 the last
        // multiplication gives less than 2^51. Lengths 2, 3 and 4 give 24 elements.
        if (count > limits.maxValues) in.Fail(fmt::format("array of more than {} elements", limits.maxValues));
        // Gives the new dimensions a lower bound of 0 and keeps the list as long as the lengths;
        // offset arrays then overwrite their own entries.
        index.lowerBounds.resize(index.lengths.size(), 0);
        if (IsOffsetArray(object.arrayType)) {
            in.Require(static_cast<std::uint64_t>(rank), 4, "array lower bounds");
            for (std::int32_t i = 0; i < rank; ++i) index.lowerBounds[object.firstDimension + i] = in.ReadInt32();
        }
        object.elementCount = count;
        object.elementType.binaryType = ReadBinaryType();
        ReadAdditionalInfo(object.elementType);
        // Only bare primitives take this path. For PrimitiveArray the elements are arrays
        // themselves, each one a record.
        if (object.elementType.binaryType == BinaryType::Primitive) {
            ReadPrimitiveElements(object);
        } else {
            ReadElementRecords(object, depth);
        }
        return Finish(object);
    }

    void ReadPrimitiveElements(IndexObject& object) {
        CountValues(object.elementCount);
        PrimitiveType type = object.elementType.primitive;
        auto count = static_cast<std::uint64_t>(object.elementCount);
        // Fixed-size elements stay a view into the stream with no Value made for them: three Int32
        // elements are 12 bytes in `packed`. Char and Decimal vary in length and are decoded one
        // by one below.
        if (int size = PrimitiveSize(type); size > 0) {
            in.Require(count, static_cast<std::uint64_t>(size), "array elements");
            object.packed = in.ReadBytes(count * static_cast<std::uint64_t>(size));
            return;
        }
        in.Require(count, 1, "array elements");
        object.firstValue = TakeValues(index.values, count);
        object.valueCount = static_cast<std::uint32_t>(count);
        for (std::uint64_t i = 0; i < count; ++i) index.values[object.firstValue + i] = ReadPrimitive(type);
    }

    // The bytes left say nothing about the element count here, because one short record can stand
    // for a long run of nulls. CountValues is therefore what bounds the allocation.
    void ReadElementRecords(IndexObject& object, int depth) {
        CountValues(object.elementCount);
        object.firstValue = TakeValues(index.values, static_cast<std::size_t>(object.elementCount));
        object.valueCount = static_cast<std::uint32_t>(object.elementCount);
        std::int64_t filled = 0;
        while (filled < object.elementCount) {
            std::size_t start = in.Offset();
            std::int64_t nullRun = 0;
            Value value = ReadValueRecord(depth + 1, &nullRun);
            if (nullRun > 0) {
                // With 5 elements, one object, a run of 3 and another object bring `filled` to 1,
                // 4 and 5. A run of 5 after the first object fails, as only 4 places are left.
                if (nullRun > object.elementCount - filled) {
                    FailAt(start, fmt::format("a run of {} nulls overruns an array with {} elements left",
                                              nullRun, object.elementCount - filled));
                }
                filled += nullRun;  // the run is null already
            } else {
                index.values[object.firstValue + static_cast<std::size_t>(filled)] = value;
                ++filled;
            }
        }
    }

    StreamIndex& index;
    ByteReader in;
    // A reference, so the limits must outlive the parser; Parse uses the parser only as a
    // temporary within one call.
    const ReadLimits& limits;
    // Differs from index.objects.size(): it includes libraries and objects still being read.
    std::int64_t objectCount = 0;
    std::int64_t valueCount = 0;
};

// Clearing keeps the capacity of the lists for the next stream. Every list and table has to be
// emptied here, as leftover ids would count as duplicates and positions would no longer match. If
// the parse throws, the index holds what was read so far until the next call.
void StreamIndex::Parse(std::string_view bytes, const ReadLimits& limits) {
    rootId = 0;
    objects.clear();
    values.clear();
    classes.clear();
    memberNames.clear();
    memberTypes.clear();
    lengths.clear();
    lowerBounds.clear();
    libraries.clear();
    decimals.clear();
    objectIndex.Clear();
    classById.Clear();
    libraryIndex.Clear();
    references.clear();
    libraryUses.clear();
    IndexParser(*this, bytes, limits).Run();
}

// Memory reserved by the lists and tables in bytes, whether in use or not. The stream bytes that
// the views point into are not included.
std::size_t StreamIndex::Footprint() const {
    return Room(objects) + Room(values) + Room(classes) + Room(memberNames) + Room(memberTypes) + Room(lengths) +
           Room(lowerBounds) + Room(libraries) + Room(decimals) + Room(references) + Room(libraryUses) +
           objectIndex.Footprint() + classById.Footprint() + libraryIndex.Footprint();
}

}  // namespace platform::nrbf
