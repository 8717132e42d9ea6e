/*
 * Tests the codec that turns save records into MS-NRBF streams, the binary format of .NET's
 * BinaryFormatter, and back. Samples are sent through Encode and Decode, and two records are
 * compared with streams built by hand, so both the meaning and the exact bytes are held fixed.
 * Further streams are built to be old, foreign or damaged, and Decode must answer with the right
 * status and message. Decode has a quick path for files in the codec's own layout and a general
 * one through Document::Parse; the damage tests run both on the same bytes and demand the same
 * outcome.
 */
#include "data/SaveRecordCodec.h"

#include "data/save/SaveSamples.h"
#include "platform/nrbf/DecodeError.h"
#include "platform/nrbf/Document.h"
#include "platform/nrbf/StreamBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace game;
using platform::nrbf::BinaryArrayType;
using platform::nrbf::BinaryType;
using platform::nrbf::PrimitiveType;
using platform::nrbf::RecordType;
using tests::SameRecord;
using S = tests::StreamBuilder;

// Encodes and decodes again, then compares field by field through SameRecord. The status is
// asserted first because the record is dereferenced on the next line and is only there after a
// successful decode.
template <typename T>
void ExpectRoundTrip(const T& record) {
    SaveDecodeResult<T> result = SaveRecordCodec::Decode<T>(SaveRecordCodec::Encode(record));
    ASSERT_EQ(result.status, SaveDecodeStatus::Ok) << result.message;
    EXPECT_TRUE(SameRecord(*result.record, record)) << SaveRecordFields<T>::ClassName;
}

TEST(SaveRecordCodec, EveryRecordRoundTripsWithNullsEmptiesAndExtremes) {
    ExpectRoundTrip(tests::SampleSquad());
    ExpectRoundTrip(tests::SampleInfoPlayer());
    ExpectRoundTrip(tests::SampleMonster());
    ExpectRoundTrip(tests::SampleCollection());
    ExpectRoundTrip(tests::SampleEgg());
    ExpectRoundTrip(tests::SampleLandMap());
    ExpectRoundTrip(tests::SampleArea());
    ExpectRoundTrip(tests::SampleGate());
    // Everything null: lists, the egg's table, the land map's gate lists.
    ExpectRoundTrip(SaveSquad{});
    ExpectRoundTrip(SaveDataCollection{});
    ExpectRoundTrip(SaveEgg{});
    ExpectRoundTrip(SaveLandMap{});
    ExpectRoundTrip(AreaData{});
    SaveLandMap holes;
    // A run of up to 255 nulls can be written with a one-byte count; 300 forces the record with a
    // four-byte count.
    holes.gateDatas = std::vector<NullableList<std::optional<GateData>>>(300);  // one run of 300 null lands
    ExpectRoundTrip(holes);
}

TEST(SaveRecordCodec, WritesTheSquadFileByteForByte) {
    // The layout the runtime's own formatter gives this record; a change here
    // changes every player's files.
    S expected;
    // Object ids are part of the layout: the root is 1, the library 2, and the lists follow from 3
    // in the order in which the root refers to them.
    expected.Header().Library(2, "Tamerlands.Saves");
    expected.Class(1, "SaveSquad",
                   {S::PrimArray("idMonster", PrimitiveType::Int32), S::PrimArray("unlock", PrimitiveType::Boolean)});
    // The root holds only references in place of its lists; the arrays themselves come after it,
    // in the order of their ids.
    expected.Ref(3).Ref(4).Int32Array(3, {0, -1}).BoolArray(4, {true, true}).End();
    EXPECT_EQ(SaveRecordCodec::Encode(SaveSquad{std::vector<int>{0, -1}, std::vector<bool>{true, true}}),
              expected.Bytes());
}

TEST(SaveRecordCodec, WritesTheLandMapFileByteForByte) {
    // Nested lists, a null list, null gates alone and in a run, and a second gate
    // reusing the first one's class metadata, as the runtime writes them.
    S expected;
    expected.Header().Library(2, "Tamerlands.Saves");
    expected.Class(1, "SaveLandMap",
                   {S::Prim("locationCanGo", PrimitiveType::Boolean), S::Prim("sendEvent", PrimitiveType::Boolean),
                    S::PrimArray("isOpen", PrimitiveType::Boolean), S::PrimArray("claimEgg", PrimitiveType::Boolean),
                    S::Cls("gateDatas", "GateData[][]")});
    // The root's values in member order: locationCanGo true, sendEvent false, isOpen as object 3,
    // claimEgg null, gateDatas as object 4.
    expected.Byte(1).Byte(0).Ref(3).Null().Ref(4).BoolArray(3, {true, false});
    // Four lands in three entries: a reference, one record standing for two nulls, and another
    // reference. The gate lists 5 and 6 follow before any gate, so the stream goes level by level
    // and not land by land.
    expected.ClassArray(4, 4, "GateData[]", BinaryArrayType::Jagged).Ref(5).Nulls256(2).Ref(6);
    expected.ClassArray(5, 2, "GateData").Ref(7).Null();
    expected.ClassArray(6, 1, "GateData").Ref(8);
    expected.Class(7, "GateData", {S::Prim("indexLandOpen", PrimitiveType::Int32), S::Prim("coinCurrent", PrimitiveType::Int32),
                                   S::Prim("coinRequired", PrimitiveType::Int32)});
    expected.Int32(1).Int32(2).Int32(3);
    // The second gate is object 8 and names object 7 as the source of its member names and types,
    // so only its three values follow. Describing the class again would load just as well but
    // would not be the same bytes.
    expected.Record(RecordType::ClassWithId).Int32(8).Int32(7).Int32(4).Int32(5).Int32(-6).End();

    using Gates = std::vector<std::optional<GateData>>;
    // claimEgg is left unset on purpose: it is the null list among the root's members.
    SaveLandMap map;
    map.locationCanGo = true;
    map.isOpen = std::vector<bool>{true, false};
    map.gateDatas = std::vector<NullableList<std::optional<GateData>>>{Gates{GateData{1, 2, 3}, std::nullopt}, std::nullopt,
                                                                       std::nullopt, Gates{GateData{4, 5, -6}}};
    EXPECT_EQ(SaveRecordCodec::Encode(map), expected.Bytes());

    // Into a buffer kept from a longer image: the same bytes, nothing of the old image left.
    std::string buffer(4096, 'x');
    // This overload reuses the caller's string, so it has to shrink it from 4096 characters to the
    // length of the new image as well as overwrite it.
    SaveRecordCodec::Encode(map, buffer);
    EXPECT_EQ(buffer, expected.Bytes());
}

TEST(SaveRecordCodec, AFileOfAnOlderLayoutKeepsDefaultsForWhatItLacks) {
    // A collection written before hit points were kept, with a member since dropped.
    S s;
    s.Header().Library();
    // Members are matched by name and not by position. "legacy" stands between two known members,
    // so its four bytes must be read past or the reference to levelMonster would be taken from the
    // wrong place.
    s.Class(1, "SaveDataCollection", {S::PrimArray("unlock", PrimitiveType::Boolean), S::Prim("legacy", PrimitiveType::Int32),
                                      S::PrimArray("levelMonster", PrimitiveType::Int32)});
    s.Ref(3).Int32(99).Ref(4).BoolArray(3, {true, false}).Int32Array(4, {2, 3}).End();
    SaveDecodeResult<SaveDataCollection> result = SaveRecordCodec::Decode<SaveDataCollection>(s.Bytes());
    ASSERT_EQ(result.status, SaveDecodeStatus::Ok) << result.message;
    EXPECT_EQ(result.record->unlock, (std::vector<bool>{true, false}));
    EXPECT_EQ(result.record->levelMonster, (std::vector<int>{2, 3}));
    // A member that the file lacks stays null and is no error, so old files keep loading after a
    // field is added.
    EXPECT_FALSE(result.record->hpCurrent.has_value());
    EXPECT_FALSE(result.record->rareUp.has_value());
}

// A land map whose second land holds one gate list built by `gates`.
std::string LandMapWithGates(const std::function<void(S&)>& gates) {
    S s;
    s.Header().Library();
    s.Class(1, "SaveLandMap", {S::Prim("locationCanGo", PrimitiveType::Boolean), S::Cls("gateDatas", "GateData[][]")});
    s.Byte(1).Ref(3);
    // The first land is null and the second refers to object 4, so faults in it are reported under
    // gateDatas[1].
    s.ClassArray(3, 2, "GateData[]", BinaryArrayType::Jagged).Null().Ref(4);
    // The callback must define object 4 and whatever that refers to, since nothing else is written
    // before the end record.
    gates(s);
    s.End();
    return s.Bytes();
}

// The runtime leaves an array slot it never filled as null; a map file with such
// a gate is still the player's map, not a damaged one.
TEST(SaveRecordCodec, ANullGateInAListIsReadAsNull) {
    const std::string bytes = LandMapWithGates([](S& s) {
        s.ClassArray(4, 2, "GateData").Ref(5).Null();
        // Describes only indexLandOpen, so this gate also shows that a nested record may lack
        // members.
        s.Class(5, "GateData", {S::Prim("indexLandOpen", PrimitiveType::Int32)}).Int32(1);
    });
    SaveDecodeResult<SaveLandMap> result = SaveRecordCodec::Decode<SaveLandMap>(bytes);
    ASSERT_EQ(result.status, SaveDecodeStatus::Ok) << result.message;
    const auto& gates = *(*result.record->gateDatas)[1];
    ASSERT_EQ(gates.size(), 2u);
    ASSERT_TRUE(gates[0].has_value());
    EXPECT_EQ(gates[0]->indexLandOpen, 1);
    EXPECT_FALSE(gates[1].has_value());
    // The record with its null gate must also survive being written again, or loading and saving
    // would spoil the file.
    EXPECT_EQ(SaveRecordCodec::Decode<SaveLandMap>(SaveRecordCodec::Encode(*result.record)).status, SaveDecodeStatus::Ok);
}

TEST(SaveRecordCodec, SaysWhereARecordDoesNotFit) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string message;
    };
    // In the paths the first index is the land and the second the gate: gateDatas[1][0] is the
    // first gate of the second land. Messages are compared whole, so a change of wording has to be
    // made here too.
    const std::vector<Case> cases = {
        {"member of another type", LandMapWithGates([](S& s) {
             s.ClassArray(4, 1, "GateData").Ref(5);
             s.Class(5, "GateData", {S::Prim("indexLandOpen", PrimitiveType::Int32), S::Prim("coinCurrent", PrimitiveType::Boolean)});
             s.Int32(1).Byte(1);
         }),
         "SaveLandMap.gateDatas[1][0].coinCurrent: expected Int32 value, found Boolean value"},
        {"foreign class in a list", LandMapWithGates([](S& s) {
             s.ClassArray(4, 1, "GateData").Ref(5);
             s.Class(5, "System.Object", {});
         }),
         "SaveLandMap.gateDatas[1][0]: expected class GateData, found class System.Object"},
        {"list where an array of lists belongs", LandMapWithGates([](S& s) { s.Int32Array(4, {1}); }),
         "SaveLandMap.gateDatas[1]: expected one-dimensional array of records, found array of Int32"},
    };
    for (const auto& c : cases) {
        SaveDecodeResult<SaveLandMap> result = SaveRecordCodec::Decode<SaveLandMap>(c.bytes);
        EXPECT_EQ(result.status, SaveDecodeStatus::Damaged) << c.name;
        EXPECT_EQ(result.message, c.message) << c.name;
    }

    S s;
    // The table refers to an object that never follows. This shows only when the stream ends, as a
    // reference may come before its object.
    s.Header().Library().Class(1, "SaveEgg", {S::Cls("areaData", "AreaData")}).Ref(2).End();
    EXPECT_NE(SaveRecordCodec::Decode<SaveEgg>(s.Bytes()).message.find("object 2, which the stream never defines"),
              std::string::npos);
}

TEST(SaveRecordCodec, TellsAnotherRecordFromADamagedOne) {
    // The stream is sound and only its class is wrong, so the answer must be OtherRecord with both
    // names, not Damaged.
    SaveDecodeResult<SaveEgg> other = SaveRecordCodec::Decode<SaveEgg>(SaveRecordCodec::Encode(tests::SampleSquad()));
    EXPECT_EQ(other.status, SaveDecodeStatus::OtherRecord);
    EXPECT_EQ(other.message, "holds class SaveSquad, not SaveEgg");

    S array;
    // The root here is a bare array with no class name to compare, which still counts as another
    // record.
    array.Header().Library().Int32Array(1, {1, 2}).End();
    EXPECT_EQ(SaveRecordCodec::Decode<SaveSquad>(array.Bytes()).status, SaveDecodeStatus::OtherRecord);

    SaveDecodeResult<SaveSquad> garbage = SaveRecordCodec::Decode<SaveSquad>("not a save file");
    EXPECT_EQ(garbage.status, SaveDecodeStatus::Damaged);
    EXPECT_NE(garbage.message.find("not an MS-NRBF stream"), std::string::npos);
}

// Files in our own layout are read without the general reader, every other
// stream through it. Whatever a stream holds, the two must reach the same
// verdict, with the same message and the same record.
template <typename T>
void ExpectAsTheGeneralReader(const std::string& bytes, const platform::nrbf::ReadLimits& limits,
                              const std::string& what) {
    // Given bytes, Decode may take the quick path; given a parsed Document, as below, it cannot.
    // That is what makes the second result a yardstick for the first.
    SaveDecodeResult<T> read = SaveRecordCodec::Decode<T>(bytes, limits);
    SaveDecodeResult<T> general;
    try {
        general = SaveRecordCodec::Decode<T>(platform::nrbf::Document::Parse(bytes, limits));
    } catch (const platform::nrbf::DecodeError& error) {
        // Parse throws where Decode on bytes returns a result, so the exception is put into the
        // same form before the two are compared.
        general = {SaveDecodeStatus::Damaged, std::nullopt, error.what()};
    }
    ASSERT_EQ(read.status, general.status) << what << ": " << general.message;
    ASSERT_EQ(read.message, general.message) << what;
    // Both may rightly refuse the stream, and then there is no record to compare. The equal status
    // checked above is what allows read.record to be dereferenced here.
    if (general.record) {
        ASSERT_TRUE(SameRecord(*read.record, *general.record)) << what;
    }
}

template <typename T>
void ExpectEveryDamageAsTheGeneralReader(const T& record) {
    const std::string bytes = SaveRecordCodec::Encode(record);
    const std::string name(SaveRecordFields<T>::ClassName);
    // Tries each shorter length, from the empty file up to one byte missing. A failed ASSERT in
    // the helper only leaves the helper, so the loop goes on and reports the other lengths too.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        ExpectAsTheGeneralReader<T>(bytes.substr(0, length), {}, name + " cut to " + std::to_string(length));
    }
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto original = static_cast<std::uint8_t>(bytes[i]);
        // Flips the lowest and the highest bit, steps one up and down, and sets the two extremes.
        // A byte of 4 becomes 5, 132, 5, 3, 0 and 255; a repeated value costs time but does no
        // harm. The casts make 255 + 1 wrap to 0.
        for (std::uint8_t changed : {std::uint8_t(original ^ 0x01), std::uint8_t(original ^ 0x80), std::uint8_t(original + 1),
                                     std::uint8_t(original - 1), std::uint8_t(0x00), std::uint8_t(0xFF)}) {
            // A byte that is already 0x00 or 0xFF would give an undamaged copy.
            if (changed == original) continue;
            std::string damaged = bytes;
            damaged[i] = static_cast<char>(changed);
            ExpectAsTheGeneralReader<T>(damaged, {}, name + " byte " + std::to_string(i) + " = " + std::to_string(changed));
        }
    }
    ExpectAsTheGeneralReader<T>(bytes + '\0', {}, name + " with a byte after its end");
    // Limits just below what the file needs, and a budget too small for its lists.
    const std::vector<std::pair<const char*, platform::nrbf::ReadLimits>> limits = {
        {"depth 1", {.maxDepth = 1}},
        {"3 records", {.maxObjects = 3}},
        {"10 values", {.maxValues = 10}},
        {"5 values copied", {.maxMaterialised = 5}},
    };
    // Neither reader has to fail under a given limit; they only have to agree, down to the
    // message. So the quick path must count depth, records and values just as the general one
    // does.
    for (const auto& [limit, value] : limits) ExpectAsTheGeneralReader<T>(bytes, value, name + " under " + limit);
}

TEST(SaveRecordCodec, EveryDamagedCopyOfOurFilesReadsAsTheGeneralReaderReadsIt) {
    ExpectEveryDamageAsTheGeneralReader(tests::SampleSquad());
    ExpectEveryDamageAsTheGeneralReader(tests::SampleInfoPlayer());
    ExpectEveryDamageAsTheGeneralReader(tests::SampleCollection());
    ExpectEveryDamageAsTheGeneralReader(tests::SampleEgg());
    ExpectEveryDamageAsTheGeneralReader(tests::SampleLandMap());
    ExpectEveryDamageAsTheGeneralReader(SaveEgg{});
    SaveLandMap holes;
    holes.gateDatas = std::vector<NullableList<std::optional<GateData>>>(300);  // a run written as one count
    (*holes.gateDatas)[299].emplace(std::vector<std::optional<GateData>>{GateData{1, 2, 3}, std::nullopt});
    // Only the last of the 300 lands has a list, so 299 nulls are followed by a reference. Damage
    // to the count then shifts or overruns the slots after it, and both readers must notice in the
    // same way.
    ExpectEveryDamageAsTheGeneralReader(holes);
}

// Another writer's ids, in another order, are not our layout: the stream is
// still read, through the general reader.
TEST(SaveRecordCodec, AStreamInAnotherWritersOrderReadsTheSame) {
    S s;
    s.Header().Library(2, "Other.Writer");
    s.Class(1, "SaveSquad", {S::PrimArray("idMonster", PrimitiveType::Int32), S::PrimArray("unlock", PrimitiveType::Boolean)});
    // Ids 7 and 9 leave gaps and the arrays come in reverse order, so each list can only be found
    // by its id. Taking them in order of arrival would put the booleans where idMonster belongs.
    s.Ref(7).Ref(9).BoolArray(9, {true}).Int32Array(7, {1, 2}).End();
    SaveDecodeResult<SaveSquad> result = SaveRecordCodec::Decode<SaveSquad>(s.Bytes());
    ASSERT_EQ(result.status, SaveDecodeStatus::Ok) << result.message;
    EXPECT_EQ(result.record->idMonster, (std::vector<int>{1, 2}));
    EXPECT_EQ(result.record->unlock, (std::vector<bool>{true}));
}

TEST(SaveRecordCodec, TheLibraryNameIsASetting) {
    // The name is shared by the whole process and is put back before the first check, so a failing
    // check cannot leave it changed for the byte-for-byte tests.
    SaveRecordCodec::SetLibraryName("Mod.Saves");
    std::string bytes = SaveRecordCodec::Encode(tests::SampleGate());
    SaveRecordCodec::SetLibraryName("Tamerlands.Saves");
    EXPECT_NE(bytes.find("Mod.Saves"), std::string::npos);
    EXPECT_EQ(bytes.find("Tamerlands"), std::string::npos);
    // Files of any library load: the class name is what identifies a record.
    EXPECT_EQ(SaveRecordCodec::Decode<GateData>(bytes).status, SaveDecodeStatus::Ok);
}

}  // namespace
