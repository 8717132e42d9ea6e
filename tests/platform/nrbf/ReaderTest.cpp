/*
 * Checks how Reader::Parse turns serialized bytes into a Graph of objects, and how it refuses
 * bytes it cannot accept. The tests chain StreamBuilder calls into a byte string and parse it,
 * then look objects up by id through Get, or hand the stream to ParseError and search the message
 * that comes back. Objects refer to one another by id, so a test follows a member's id back into
 * the graph to reach the value behind it. The builder checks nothing, so its calls must stand in
 * the exact order the format expects unless a fault is wanted.
 */
#include "platform/nrbf/DecodeError.h"
#include "platform/nrbf/Reader.h"

#include "platform/nrbf/StreamBuilder.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

namespace {

using platform::nrbf::BinaryArrayType;
using platform::nrbf::BinaryType;
using platform::nrbf::DecodeError;
using platform::nrbf::Graph;
using platform::nrbf::Object;
using platform::nrbf::PrimitiveType;
using platform::nrbf::ReadLimits;
using platform::nrbf::Reader;
using platform::nrbf::RecordType;
using platform::nrbf::Value;
using tests::StreamBuilder;
using S = StreamBuilder;

// Throws on an unknown id, so a missing object ends the test with that id in the message instead
// of a null dereference. The graph has to outlive the returned reference, which is why the tests
// keep it in a local.
const Object& Get(const Graph& graph, std::int32_t id) {
    const Object* object = graph.Find(id);
    if (object == nullptr) throw std::runtime_error("no object " + std::to_string(id));
    return *object;
}

// Gives success and failure the same return type, so one string comparison covers both. Only
// DecodeError is caught: any other exception leaves this function and fails the test that called
// it.
std::string ParseError(const std::string& bytes, const ReadLimits& limits = {}) {
    try {
        Reader::Parse(bytes, limits);
    } catch (const DecodeError& error) {
        return error.what();
    }
    return "parsed";
}

// Member values follow the class record with no names or tags between them, so the chained writes
// below must keep the order of the declared list: Boolean first, UInt64 last.
TEST(NrbfReader, ReadsEveryPrimitiveTypeAsAMember) {
    S s;
    s.Header().Library().Class(1, "AllPrimitives",
                               {S::Prim("b", PrimitiveType::Boolean), S::Prim("u8", PrimitiveType::Byte),
                                S::Prim("c", PrimitiveType::Char), S::Prim("m", PrimitiveType::Decimal),
                                S::Prim("d", PrimitiveType::Double), S::Prim("i16", PrimitiveType::Int16),
                                S::Prim("i32", PrimitiveType::Int32), S::Prim("i64", PrimitiveType::Int64),
                                S::Prim("s8", PrimitiveType::SByte), S::Prim("f", PrimitiveType::Single),
                                S::Prim("ts", PrimitiveType::TimeSpan), S::Prim("dt", PrimitiveType::DateTime),
                                S::Prim("u16", PrimitiveType::UInt16), S::Prim("u32", PrimitiveType::UInt32),
                                S::Prim("u64", PrimitiveType::UInt64)});
    // A Decimal is written as length-prefixed text, unlike the fixed-width numbers around it.
    // Int(0xFFFE, 2) is the 16-bit pattern of -2.
    s.Byte(1).Byte(200).Raw("\xE2\x82\xAC").String("-12.50").Double(-2.5).Int(0xFFFE, 2).Int32(-7);
    s.Int(0x8000000000000001ull, 8).Byte(0x80).Single(0.1f).Int(600000000ull, 8).Int(0x48D0000000000000ull, 8);
    s.Int(65535, 2).Int(4000000000u, 4).Int(~0ull, 8).End();

    Graph graph = Reader::Parse(s.Bytes());
    const Object& root = Get(graph, 1);
    ASSERT_EQ(root.members.size(), 15u);
    // Each primitive comes back as raw bits in one wide integer, whatever its declared type, so
    // the checks below convert the bits themselves.
    auto bits = [&](int i) { return root.members[i].bits; };
    EXPECT_EQ(bits(0), 1u);
    EXPECT_EQ(bits(1), 200u);
    EXPECT_EQ(bits(2), 0x20ACu);  // the euro sign, three UTF-8 bytes
    // Decimal text does not fit in the bits, which hold an index into graph.decimals instead.
    EXPECT_EQ(graph.decimals[bits(3)], "-12.50");
    EXPECT_EQ(std::bit_cast<double>(bits(4)), -2.5);
    // The narrowing cast drops the upper bits, so the check holds whether or not the reader
    // sign-extends: 0xFFFE and 0xFFFFFFFFFFFFFFFE both give -2.
    EXPECT_EQ(static_cast<std::int16_t>(bits(5)), -2);
    EXPECT_EQ(static_cast<std::int32_t>(bits(6)), -7);
    EXPECT_EQ(bits(7), 0x8000000000000001ull);
    EXPECT_EQ(static_cast<std::int8_t>(bits(8)), -128);
    // Exact equality is right here: the four bytes are copied, not computed, so 0.1f must return
    // with the same bit pattern.
    EXPECT_EQ(std::bit_cast<float>(static_cast<std::uint32_t>(bits(9))), 0.1f);
    EXPECT_EQ(bits(10), 600000000u);
    EXPECT_EQ(bits(11), 0x48D0000000000000ull);
    EXPECT_EQ(bits(12), 65535u);
    EXPECT_EQ(bits(13), 4000000000u);
    EXPECT_EQ(bits(14), ~0ull);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(root.members[i].kind, Value::Kind::Primitive);
    EXPECT_EQ(graph.libraries.at(2), "Test.Lib");
}

// Covers the class records that leave something out: member types, the library id, or the whole
// description when an earlier object already gave it.
TEST(NrbfReader, ReadsClassRecordsWithoutTypesSystemClassesAndReusedMetadata) {
    S s;
    s.Header().Library();
    // Without member types every value is a record of its own, primitives boxed.
    s.Class(RecordType::ClassWithMembers, 1, "Pair", {S::Obj("left"), S::Obj("right")});
    // These are the two values of Pair: left is a boxed 5, right refers to object 3, which is
    // defined only by the next record.
    s.Boxed(PrimitiveType::Int32).Int32(5).Ref(3);
    s.Class(RecordType::SystemClassWithMembers, 3, "System.Tuple", {S::Obj("Item1")});
    s.Boxed(PrimitiveType::Boolean).Byte(1);
    s.Class(RecordType::SystemClassWithMembersAndTypes, 4, "System.Version", {S::Prim("_Major", PrimitiveType::Int32)});
    // No box here, since this record declares _Major as Int32 and the bare four bytes are enough.
    s.Int32(4);
    s.ClassWithId(5, 1).Null().Ref(4);  // a second Pair, metadata by id
    s.End();

    Graph graph = Reader::Parse(s.Bytes());
    const Object& pair = Get(graph, 1);
    EXPECT_EQ(graph.metadata[pair.metadata].name, "Pair");
    EXPECT_FALSE(graph.metadata[pair.metadata].hasMemberTypes);
    // Pair declares no member types, so Int32 can only have come from the tag in the box.
    EXPECT_EQ(pair.members[0].primitive, PrimitiveType::Int32);
    EXPECT_EQ(pair.members[0].bits, 5u);
    EXPECT_EQ(pair.members[1].id, 3);
    EXPECT_TRUE(graph.metadata[Get(graph, 3).metadata].system);
    EXPECT_EQ(Get(graph, 4).members[0].bits, 4u);
    const Object& second = Get(graph, 5);
    EXPECT_EQ(second.record, RecordType::ClassWithId);
    // The second Pair names object 1 as its source of metadata, and both objects must end up
    // sharing one metadata entry rather than holding two equal ones.
    EXPECT_EQ(second.metadata, pair.metadata);
    EXPECT_EQ(second.members[0].kind, Value::Kind::Null);
    EXPECT_EQ(second.members[1].id, 4);
}

// Follows ids in three situations: an object defined after its use, one object used twice, and an
// object written where the member's value is expected.
TEST(NrbfReader, ResolvesForwardSharedAndInlineObjects) {
    S s;
    s.Header().Library();
    s.Class(1, "Holder", {S::PrimArray("a", PrimitiveType::Int32), S::PrimArray("b", PrimitiveType::Int32),
                          S::Cls("inner", "Inner", 7), S::Obj("text")});
    s.Ref(3).Ref(3);  // one array shared by two members, defined further down
    // A nested object written in place, its library announced just before it.
    s.Library(7, "Other.Lib").Class(RecordType::ClassWithMembersAndTypes, 4, "Inner", {S::Prim("x", PrimitiveType::Int32)}, 7);
    // The 9 completes Inner, so the next record is read as Holder's fourth member, text. Array 3
    // then comes after Holder is complete and stands at the top level.
    s.Int32(9);
    s.Text(5, "h\xC3\xA9llo");
    s.Int32Array(3, {1, 2, 3}).End();

    Graph graph = Reader::Parse(s.Bytes());
    const Object& holder = Get(graph, 1);
    EXPECT_EQ(holder.members[0].id, 3);
    EXPECT_EQ(holder.members[1].id, 3);
    EXPECT_EQ(Get(graph, 3).elementCount, 3);
    // An object written in place is reached the same way as a referenced one: the member holds its
    // id, and the object itself sits in the graph.
    EXPECT_EQ(Get(graph, holder.members[2].id).members[0].bits, 9u);
    EXPECT_EQ(Get(graph, 5).text, "h\xC3\xA9llo");
    EXPECT_EQ(graph.libraries.at(7), "Other.Lib");
}

TEST(NrbfReader, ReadsEveryArrayKind) {
    S s;
    s.Header().Library();
    s.Class(1, "Arrays", {S::Obj("a"), S::Obj("b"), S::Obj("c"), S::Obj("d"), S::Obj("e"), S::Obj("f"), S::Obj("g"),
                          S::Obj("h")});
    // Ids 10 to 17 fill the eight members with forward references, which lets the arrays follow
    // one by one at the top level.
    for (int id = 10; id < 18; ++id) s.Ref(id);
    // Single object array: a value, runs of nulls both ways, a reference.
    s.ObjectArray(10, 300).Boxed(PrimitiveType::Int32).Int32(1).Nulls256(200).Nulls(98).Ref(11);
    // Single string array with a string and a null.
    s.Record(RecordType::ArraySingleString).Int32(11).Int32(2).Text(20, "x").Null();
    // BinaryArray of primitives, rank 2 (rectangular).
    s.Record(RecordType::BinaryArray).Int32(12).Byte(2).Int32(2).Int32(2).Int32(3);
    // The shape byte 2 and rank 2 are followed by two lengths, 2 and 3, and then by the element
    // type. The six values come as one flat run with nothing to mark the rows.
    s.Byte(static_cast<std::uint8_t>(BinaryType::Primitive)).Byte(static_cast<std::uint8_t>(PrimitiveType::Int16));
    for (int i = 0; i < 6; ++i) s.Int(i, 2);
    // BinaryArray with a lower bound.
    s.Record(RecordType::BinaryArray).Int32(13).Byte(3).Int32(1).Int32(2).Int32(5);
    // With shape 3 the lower bound, 5, stands after the length, 2, and before the element type.
    // Leaving it out would make the reader take the type bytes for the bound.
    s.Byte(static_cast<std::uint8_t>(BinaryType::Primitive)).Byte(static_cast<std::uint8_t>(PrimitiveType::Double));
    s.Double(1.5).Double(2.5);
    // Jagged: elements are primitive arrays.
    s.Record(RecordType::BinaryArray).Int32(14).Byte(1).Int32(1).Int32(2);
    // The extra byte gives the primitive type of the inner arrays. The elements are still whole
    // records, here an array with its own id and a null.
    s.Byte(static_cast<std::uint8_t>(BinaryType::PrimitiveArray)).Byte(static_cast<std::uint8_t>(PrimitiveType::Int32));
    s.Int32Array(21, {7}).Null();
    // One-dimensional array of class elements, written in place.
    s.ClassArray(15, 2, "Point");
    // The first element describes Point under id 22; the second reuses that description and adds
    // only its own id and its x value.
    s.Class(22, "Point", {S::Prim("x", PrimitiveType::Int32)}).Int32(3);
    s.ClassWithId(23, 22).Int32(4);
    // Primitive arrays of variable-size elements.
    s.Record(RecordType::ArraySinglePrimitive).Int32(16).Int32(2).Byte(static_cast<std::uint8_t>(PrimitiveType::Char));
    // The two characters take one and two bytes, so the byte length cannot be worked out from the
    // count and the elements must be decoded in turn.
    s.Raw("a\xC3\xA9");
    s.Record(RecordType::ArraySinglePrimitive).Int32(17).Int32(1).Byte(static_cast<std::uint8_t>(PrimitiveType::Decimal));
    s.String("3.14");
    s.End();

    Graph graph = Reader::Parse(s.Bytes());
    const Object& objects = Get(graph, 10);
    // One value, 200 nulls, 98 nulls and one reference make 300. The nulls therefore fill indexes
    // 1 to 298, and the checks look at both ends of that range.
    ASSERT_EQ(objects.elements.size(), 300u);
    EXPECT_EQ(objects.elements[0].bits, 1u);
    EXPECT_EQ(objects.elements[1].kind, Value::Kind::Null);
    EXPECT_EQ(objects.elements[298].kind, Value::Kind::Null);
    EXPECT_EQ(objects.elements[299].id, 11);
    EXPECT_EQ(objects.elementType.binaryType, BinaryType::Object);
    EXPECT_EQ(Get(graph, 11).elementType.binaryType, BinaryType::String);
    EXPECT_EQ(Get(graph, 11).elements[0].id, 20);

    const Object& rectangular = Get(graph, 12);
    EXPECT_EQ(rectangular.arrayType, BinaryArrayType::Rectangular);
    EXPECT_EQ(rectangular.lengths, (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(rectangular.elementCount, 6);
    // Fixed-width elements stay together as raw bytes in packed: 6 elements of 2 bytes give 12.
    // The Char and Decimal arrays further down are read through elements instead.
    EXPECT_EQ(rectangular.packed.size(), 12u);
    EXPECT_EQ(Get(graph, 13).lowerBounds, (std::vector<std::int32_t>{5}));
    EXPECT_EQ(Get(graph, 14).elements[0].id, 21);
    EXPECT_EQ(Get(graph, 14).elements[1].kind, Value::Kind::Null);
    const Object& points = Get(graph, 15);
    EXPECT_EQ(points.elementType.className, "Point");
    EXPECT_EQ(Get(graph, points.elements[1].id).members[0].bits, 4u);
    EXPECT_EQ(Get(graph, 16).elements[1].bits, 0xE9u);
    EXPECT_EQ(graph.decimals[Get(graph, 17).elements[0].bits], "3.14");
}

// A stream with most record kinds, for the truncation and bit-flip sweeps.
std::string RichStream() {
    S s;
    s.Header().Library();
    s.Class(1, "Root", {S::Prim("n", PrimitiveType::Int32), S::PrimArray("list", PrimitiveType::Single),
                        S::Cls("points", "Point[]"), S::Obj("shared"), S::Obj("again")});
    // The 42 fills n, and the four references fill the other members with objects defined below.
    // Object 5 is named twice on purpose, to have a shared one.
    s.Int32(42).Ref(3).Ref(4).Ref(5).Ref(5);
    s.SingleArray(3, {0.5f, -1.0f});
    // The run counts as two elements, so 1 + 2 + 1 matches the declared length of 4.
    s.ClassArray(4, 4, "Point").Ref(6).Nulls256(2).Ref(6);
    s.Text(5, "shared text");
    s.Class(6, "Point", {S::Prim("x", PrimitiveType::Int32), S::Prim("y", PrimitiveType::Int32)}).Int32(1).Int32(2);
    s.End();
    return s.Bytes();
}

// Works for every length because the message end is the last byte of the stream: even a cut of one
// byte removes it.
TEST(NrbfReader, EveryTruncationFailsCleanly) {
    std::string bytes = RichStream();
    // Without this check a broken RichStream would throw at every length and the loop would pass
    // while proving nothing.
    ASSERT_NO_THROW(Reader::Parse(bytes));
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_THROW(Reader::Parse(bytes.substr(0, length)), DecodeError) << "cut at " << length;
    }
}

// Either outcome is accepted for a single flip. What must not happen is an exception of another
// type, which is not caught here and fails the test.
TEST(NrbfReader, BitFlipsEitherParseOrFailCleanly) {
    std::string bytes = RichStream();
    int failures = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string flipped = bytes;
            flipped[i] = static_cast<char>(flipped[i] ^ (1 << bit));
            try {
                Reader::Parse(flipped);
            } catch (const DecodeError&) {
                ++failures;
            }
        }
    }
    // Most flips hit structure; flips inside values still parse.
    EXPECT_GT(failures, 0);
}

// The reason is a fragment of the expected message, not the whole text. The bytes are an owned
// copy, because the builders in the table are temporaries and Bytes() only returns a reference
// into them.
struct BadStream {
    const char* name;
    std::string bytes;
    const char* reason;
};

// The chained calls return a reference to the temporary, so std::move lets the result take over
// its bytes instead of copying them. The result is built before the temporary is destroyed.
S Start() { return std::move(S().Header().Library()); }
// Stops where the value of member a is due, so whatever a case appends next is read as a value and
// not as a top-level record.
S OneArrayRoot() {
    S s = Start();
    s.Class(1, "Root", {S::Obj("a")});
    return s;
}

TEST(NrbfReader, RefusesMalformedStreamsWithAReason) {
    // Each row is meant to go wrong in one place. Many rows stop right after the bad field without
    // End(), because the reader must give the expected reason before it notices that the stream is
    // cut short. The array row, for example, declares 1000000 Int32 values, 4000000 bytes, with
    // only a few bytes behind it, and the message has to name that size.
    const std::vector<BadStream> cases = {
        {"empty", "", "empty stream"},
        {"not a stream", "PK\x03\x04 zip file", "not an MS-NRBF stream"},
        {"other version", S().Record(RecordType::SerializedStreamHeader).Int32(1).Int32(-1).Int32(2).Int32(0).Bytes(),
         "format version 2.0"},
        {"no message end", Start().Int32Array(1, {1}).Bytes(), "ends before its message end"},
        {"bytes after the end", Start().Int32Array(1, {1}).End().Raw("xx").Bytes(), "2 bytes follow the message end"},
        {"root never defined", S().Header(9).Library().Int32Array(1, {1}).End().Bytes(), "root object 9"},
        {"unresolved reference", OneArrayRoot().Ref(77).End().Bytes(), "object 77, which the stream never defines"},
        {"duplicate id", Start().Int32Array(1, {1}).Int32Array(1, {2}).End().Bytes(), "object id 1 appears twice"},
        {"id zero", S().Header(0).Library().Int32Array(0, {1}).End().Bytes(), "object id 0"},
        {"duplicate library", Start().Library(2, "again").Int32Array(1, {}).End().Bytes(), "library id 2 appears twice"},
        {"undefined library",
         S().Header().Class(1, "Root", {S::Prim("x", PrimitiveType::Int32)}).Int32(1).End().Bytes(),
         "library 2, which the stream never defines"},
        {"metadata used before it appears", Start().ClassWithId(1, 5).End().Bytes(), "metadata of object 5"},
        {"unknown record", Start().Byte(19).End().Bytes(), "unknown record type 19"},
        {"remoting record", Start().Byte(21).End().Bytes(), "MethodCall cannot stand at the top level"},
        {"value record at top level", Start().Null().End().Bytes(), "ObjectNull cannot stand at the top level"},
        {"header where a value belongs",
         OneArrayRoot().Record(RecordType::SerializedStreamHeader).End().Bytes(), "cannot stand where a value belongs"},
        {"null run outside an array", OneArrayRoot().Nulls256(3).End().Bytes(), "run of nulls outside an array"},
        {"empty null run", Start().ObjectArray(1, 2).Nulls256(0).End().Bytes(), "a run of 0 nulls"},
        {"null run past the array", Start().ObjectArray(1, 3).Null().Nulls(5).End().Bytes(), "overruns an array"},
        {"negative array length", Start().ObjectArray(1, -1).End().Bytes(), "array length -1"},
        {"array longer than the stream",
         Start().Record(RecordType::ArraySinglePrimitive).Int32(1).Int32(1000000).Byte(8).Int32(1).End().Bytes(),
         "needs 1000000 x 4 bytes"},
        {"string longer than the stream", Start().Record(RecordType::BinaryObjectString).Int32(1).Byte(0x7F).Raw("ab").Bytes(),
         "string of 127 bytes"},
        {"string length of six bytes",
         Start().Record(RecordType::BinaryObjectString).Int32(1).Raw("\xFF\xFF\xFF\xFF\xFF\x01").Bytes(),
         "string length does not fit"},
        {"member count beyond the stream",
         Start().Record(RecordType::ClassWithMembersAndTypes).Int32(1).String("C").Int32(0x7FFFFFFF).Bytes(),
         "member names needs"},
        {"negative member count",
         Start().Record(RecordType::ClassWithMembersAndTypes).Int32(1).String("C").Int32(-3).Bytes(), "has -3 members"},
        {"bad member type code",
         Start().Record(RecordType::ClassWithMembersAndTypes).Int32(1).String("C").Int32(1).String("m").Byte(9).Bytes(),
         "9 is not a member type code"},
        {"bad primitive code", Start().Record(RecordType::ArraySinglePrimitive).Int32(1).Int32(1).Byte(18).Bytes(),
         "18 is not a primitive type code"},
        {"unused primitive code", OneArrayRoot().Boxed(static_cast<PrimitiveType>(4)).End().Bytes(),
         "4 is not a primitive type code"},
        {"array rank zero", Start().Record(RecordType::BinaryArray).Int32(1).Byte(0).Int32(0).Bytes(), "array rank 0"},
        {"array shape code", Start().Record(RecordType::BinaryArray).Int32(1).Byte(6).Bytes(), "6 is not an array shape"},
        {"dimensions multiplying past the limit",
         Start().Record(RecordType::BinaryArray).Int32(1).Byte(2).Int32(3).Int32(0x7FFFFFFF).Int32(0x7FFFFFFF)
             .Int32(0x7FFFFFFF).Bytes(),
         "array of more than"},
        {"broken UTF-8 char",
         Start().Record(RecordType::ArraySinglePrimitive).Int32(1).Int32(1).Byte(3).Raw("\xC3(").End().Bytes(),
         "broken UTF-8 character"},
    };
    for (const auto& bad : cases) {
        std::string reason = ParseError(bad.bytes);
        // A stream that is wrongly accepted yields "parsed", which contains none of the reasons,
        // so it fails here too. EXPECT lets the remaining rows run.
        EXPECT_NE(reason.find(bad.reason), std::string::npos) << bad.name << ": " << reason;
    }
}

TEST(NrbfReader, LimitsBoundDepthRecordsAndValues) {
    // Arrays nested in place, each the only element of the one around it.
    S deep = Start();
    // Each array has one slot, and the next array becomes its element, so 100 arrays give 100
    // levels. The null fills the innermost slot.
    for (int i = 1; i <= 100; ++i) deep.ObjectArray(i, 1);
    deep.Null().End();
    EXPECT_NE(ParseError(deep.Bytes()).find("nested deeper than 64"), std::string::npos);
    ReadLimits roomy;
    roomy.maxDepth = 200;
    // Parsing the same bytes under a higher limit shows that depth was the only objection.
    EXPECT_EQ(ParseError(deep.Bytes(), roomy), "parsed");

    S many = Start();
    for (int i = 1; i <= 50; ++i) many.Int32Array(i, {i});
    many.End();
    ReadLimits few;
    // Fifty arrays stand well above this limit, so the test does not depend on whether the header
    // and library records are counted as well.
    few.maxObjects = 20;
    EXPECT_NE(ParseError(many.Bytes(), few).find("more than 20 records"), std::string::npos);

    // Two billion nulls in five bytes: refused before anything is allocated.
    S nulls = Start();
    // The run is exactly as long as the array, so the check for overrunning an array cannot be
    // what refuses it; the limit on values has to.
    nulls.ObjectArray(1, 0x7FFFFFFF).Nulls(0x7FFFFFFF).End();
    EXPECT_NE(ParseError(nulls.Bytes()).find("more than 1048576 values"), std::string::npos);
}

}  // namespace
