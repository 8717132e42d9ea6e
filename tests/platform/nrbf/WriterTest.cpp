/*
 * Writes object trees to bytes and checks them at two levels: through Document and ValueView,
 * which read values by member name, and through the Graph from Reader, which exposes record kinds,
 * ids and class metadata. Three of the five tests encode the same Sample tree, so its member order
 * and null positions decide the numbers expected further down. The last test builds its stream by
 * hand with StreamBuilder, where many elements can refer to one array id. Failures are part of the
 * contract: std::logic_error for values that cannot be written, DecodeError for wrong reads or an
 * exceeded limit.
 */
#include "platform/nrbf/DecodeError.h"
#include "platform/nrbf/Document.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"

#include "platform/nrbf/StreamBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace platform::nrbf;
using tests::StreamBuilder;
using S = StreamBuilder;

MemberType Primitive(PrimitiveType type) { return {BinaryType::Primitive, type, {}, 0}; }
MemberType PrimitiveArrayOf(PrimitiveType type) { return {BinaryType::PrimitiveArray, type, {}, 0}; }
// Arrays of classes are declared this way too, with the brackets in the name as in "Point[]". A
// class has no primitive type, so that slot holds Null.
MemberType ClassType(std::string name) { return {BinaryType::Class, PrimitiveType::Null, std::move(name), 0}; }

// Each member carries its declared type and its value separately, and the two have to agree: the
// writer refuses an Int32 member that holds a Boolean.
OutValue Point(int x, int y) {
    return OutValue::Class("Point", {{"x", Primitive(PrimitiveType::Int32), OutValue::Int32(x)},
                                     {"y", Primitive(PrimitiveType::Int32), OutValue::Int32(y)}});
}

// Lists of points with holes: null runs of every encoding in one array.
OutValue Sample() {
    std::vector<OutValue> points;
    points.push_back(Point(1, 2));
    // Joins the three nulls from the loop into one run of four, at indexes 1 to 4.
    points.push_back(OutValue::Null());
    for (int i = 0; i < 3; ++i) points.push_back(OutValue::Null());
    points.push_back(Point(3, 4));
    // 300 is more than one byte can count, unlike the run of four. The run fills indexes 6 to 305,
    // so the last point lands at 306 and the length is 1 + 4 + 1 + 300 + 1 = 307.
    for (int i = 0; i < 300; ++i) points.push_back(OutValue::Null());
    points.push_back(Point(5, 6));
    std::vector<OutValue> rows;
    rows.push_back(OutValue::Array(ClassType("Point"), BinaryArrayType::Single, {Point(7, 8)}));
    rows.push_back(OutValue::Null());
    // Member order matters as well as the names: the layout test looks up weights, points and rows
    // by position as 3, 7 and 8, so a member inserted before them shifts those indexes.
    return OutValue::Class(
        "Shape",
        {{"count", Primitive(PrimitiveType::Int32), OutValue::Int32(-5)},
         {"visible", Primitive(PrimitiveType::Boolean), OutValue::Boolean(true)},
         {"scale", Primitive(PrimitiveType::Single), OutValue::Single(-0.0f)},
         {"weights", PrimitiveArrayOf(PrimitiveType::Single),
          OutValue::SingleArray({0.1f, std::numeric_limits<float>::infinity(), std::nanf("")})},
         {"flags", PrimitiveArrayOf(PrimitiveType::Boolean), OutValue::BooleanArray({true, false, true})},
         {"empty", PrimitiveArrayOf(PrimitiveType::Int32), OutValue::Int32Array({})},
         {"missing", PrimitiveArrayOf(PrimitiveType::Int32), OutValue::Null()},
         {"points", ClassType("Point[]"), OutValue::Array(ClassType("Point"), BinaryArrayType::Single, std::move(points))},
         {"rows", ClassType("Point[][]"),
          OutValue::Array(ClassType("Point[]"), BinaryArrayType::Jagged, std::move(rows))}});
}

TEST(NrbfWriter, WritesAStreamTheReaderReadsBackValueForValue) {
    std::string bytes = Writer("Test.Lib").Write(Sample());
    Document document = Document::Parse(bytes);
    ValueView root = document.Root();
    EXPECT_EQ(root.ClassName(), "Shape");
    EXPECT_EQ(root.Member("count")->Int32(), -5);
    EXPECT_TRUE(root.Member("visible")->Boolean());
    // -0.0f == 0.0f is true, so a plain comparison would not notice a lost sign.
    EXPECT_TRUE(std::signbit(root.Member("scale")->Single()));
    std::vector<float> weights = root.Member("weights")->SingleArray();
    ASSERT_EQ(weights.size(), 3u);
    EXPECT_EQ(weights[0], 0.1f);
    EXPECT_TRUE(std::isinf(weights[1]));
    // NaN is unequal even to itself, so EXPECT_EQ could not pass here.
    EXPECT_TRUE(std::isnan(weights[2]));
    EXPECT_EQ(root.Member("flags")->BooleanArray(), (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(root.Member("empty")->Int32Array().empty());
    // A member that is present but null still yields a view; an unknown name yields an empty
    // optional instead.
    EXPECT_TRUE(root.Member("missing")->IsNull());
    EXPECT_FALSE(root.Member("nonexistent").has_value());

    ValueView points = *root.Member("points");
    ASSERT_EQ(points.Length(), 307u);
    EXPECT_EQ(points.Element(0).Member("y")->Int32(), 2);
    // The first and last index of both null runs, where a miscounted run would shift a point into
    // view.
    for (std::size_t i : {1u, 4u, 6u, 305u}) EXPECT_TRUE(points.Element(i).IsNull()) << i;
    EXPECT_EQ(points.Element(5).Member("x")->Int32(), 3);
    EXPECT_EQ(points.Element(306).Member("x")->Int32(), 5);

    ValueView rows = *root.Member("rows");
    ASSERT_EQ(rows.Length(), 2u);
    EXPECT_EQ(rows.Element(0).Element(0).Member("y")->Int32(), 8);
    EXPECT_TRUE(rows.Element(1).IsNull());
}

TEST(NrbfWriter, LaysOutRecordsAsTheRuntimeFormatterDoes) {
    Graph graph = Reader::Parse(Writer("Test.Lib").Write(Sample()));
    EXPECT_EQ(graph.rootId, 1);
    EXPECT_EQ(graph.libraries.at(2), "Test.Lib");
    int withTypes = 0;
    int byId = 0;
    for (const auto& object : graph.objects) {
        if (object.record == RecordType::ClassWithMembersAndTypes) ++withTypes;
        if (object.record == RecordType::ClassWithId) ++byId;
    }
    // Shape and the first Point carry metadata; the other Points refer to it.
    EXPECT_EQ(withTypes, 2);
    // Four Points are written, three in points and one in rows. One brings the metadata, which
    // leaves 4 - 1 = 3.
    EXPECT_EQ(byId, 3);
    const Object& root = *graph.Find(1);
    // An object holds an index into graph.metadata, so instances of one class can share an entry.
    const ClassMetadata& metadata = graph.metadata[root.metadata];
    EXPECT_EQ(metadata.memberTypes[7].binaryType, BinaryType::Class);
    EXPECT_EQ(metadata.memberTypes[7].className, "Point[]");
    EXPECT_EQ(metadata.memberTypes[3].binaryType, BinaryType::PrimitiveArray);
    // An array is an object of its own; the member holds its id, which has to be looked up in the
    // graph.
    const Object& points = *graph.Find(root.members[7].id);
    EXPECT_EQ(points.record, RecordType::BinaryArray);
    EXPECT_EQ(points.elementType.className, "Point");
    const Object& rows = *graph.Find(root.members[8].id);
    EXPECT_EQ(rows.arrayType, BinaryArrayType::Jagged);
    EXPECT_EQ(graph.Find(root.members[3].id)->record, RecordType::ArraySinglePrimitive);
}

TEST(NrbfWriter, RefusesValuesThatDoNotFitTheirDeclaredType) {
    Writer writer("Test.Lib");
    EXPECT_THROW(writer.Write(OutValue::Int32(1)), std::logic_error);
    OutValue wrong = OutValue::Class("C", {{"x", Primitive(PrimitiveType::Int32), OutValue::Boolean(true)}});
    EXPECT_THROW(writer.Write(wrong), std::logic_error);
    // Both elements are called C but one has a member x and the other y. A later instance refers
    // back to the first one's metadata, so one name cannot stand for two layouts in a stream.
    OutValue twoLayouts = OutValue::Array(
        ClassType("C"), BinaryArrayType::Single,
        {OutValue::Class("C", {{"x", Primitive(PrimitiveType::Int32), OutValue::Int32(1)}}),
         OutValue::Class("C", {{"y", Primitive(PrimitiveType::Int32), OutValue::Int32(1)}})});
    EXPECT_THROW(writer.Write(twoLayouts), std::logic_error);
}

TEST(NrbfValueView, SaysWhatItExpectedAndWhatItFound) {
    std::string bytes = Writer("Test.Lib").Write(Sample());
    Document document = Document::Parse(bytes);
    ValueView root = document.Root();
    // Turns a read into its error text. A read that succeeds gives "no error", so it shows up as a
    // plain text mismatch; exceptions of other types pass through and fail the test.
    auto message = [](auto&& read) -> std::string {
        try {
            read();
        } catch (const DecodeError& error) {
            return error.what();
        }
        return "no error";
    };
    EXPECT_EQ(message([&] { root.Member("count")->Boolean(); }), "expected Boolean value, found Int32 value");
    EXPECT_EQ(message([&] { root.Member("weights")->Int32Array(); }),
              "expected array of Int32, found array of Single");
    EXPECT_EQ(message([&] { root.Member("points")->Int32Array(); }),
              "expected array of Int32, found array of class Point");
    EXPECT_EQ(message([&] { root.Member("flags")->Length(); }),
              "expected one-dimensional array of records, found array of Boolean");
    EXPECT_EQ(message([&] { root.Member("count")->Member("x"); }), "expected class, found Int32 value");
    EXPECT_EQ(message([&] { root.Member("missing")->Int32(); }), "expected Int32 value, found null");
}

TEST(NrbfValueView, SharedArraysCountAgainstTheCopyBudgetEachTime) {
    // One array of 1000 ints, referenced by 100 elements: 100000 values once copied.
    S s;
    // The ids tie the records together: the root's member refers to 2, the outer array, whose
    // final 100 has to match the number of references written after it.
    s.Header().Library().Class(1, "Root", {S::Obj("rows")}).Ref(2);
    s.Record(RecordType::BinaryArray).Int32(2).Byte(1).Int32(1).Int32(100);
    s.Byte(static_cast<std::uint8_t>(BinaryType::PrimitiveArray)).Byte(static_cast<std::uint8_t>(PrimitiveType::Int32));
    // These point forward: array 3 is defined after them, so the references can be resolved only
    // once its record has been read.
    for (int i = 0; i < 100; ++i) s.Ref(3);
    s.Record(RecordType::ArraySinglePrimitive).Int32(3).Int32(1000).Byte(static_cast<std::uint8_t>(PrimitiveType::Int32));
    for (int i = 0; i < 1000; ++i) s.Int32(i);
    s.End();

    // Parses anew on each call, so the copies made under one set of limits do not count against
    // the next.
    auto copyAll = [&](const ReadLimits& limits) {
        Document document = Document::Parse(s.Bytes(), limits);
        ValueView rows = *document.Root().Member("rows");
        std::size_t total = 0;
        for (std::size_t i = 0, n = rows.Length(); i < n; ++i) total += rows.Element(i).Int32Array().size();
        return total;
    };
    EXPECT_EQ(copyAll({}), 100000u);
    ReadLimits tight;
    // Lies above the 1000 ints stored and below the 100 × 1000 copied, so a budget that charged
    // the shared array once would not be exceeded.
    tight.maxMaterialised = 50000;
    EXPECT_THROW(copyAll(tight), DecodeError);
}

}  // namespace
