/*
 * Checks the text form of save records: ToJson and Print turn a record into text, Parse and
 * FromJson turn it back, and the result must equal the record, floats bit for bit. Further tests
 * pin the exact layout, the message for each kind of bad input, and Dump and Write, which go
 * between encoded file bytes and JSON with the record type chosen at run time. The tests share no
 * state, so their order does not matter.
 */
#include "data/SaveRecordCodec.h"
#include "data/SaveRecordJson.h"

#include "data/save/SaveSamples.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>

namespace {

using namespace game;
using tests::SameRecord;

// Goes through printed text rather than comparing JSON trees, so number formatting and parsing are
// covered too. A mismatch prints the whole text.
template <typename T>
void ExpectTextRoundTrip(const T& record) {
    std::string text = SaveRecordJson::Print(SaveRecordJson::ToJson(record));
    T back = SaveRecordJson::FromJson<T>(SaveRecordJson::Parse(text));
    EXPECT_TRUE(SameRecord(back, record)) << text;
}

TEST(SaveRecordJson, EveryRecordSurvivesPrintAndParse) {
    ExpectTextRoundTrip(tests::SampleSquad());
    ExpectTextRoundTrip(tests::SampleInfoPlayer());
    ExpectTextRoundTrip(tests::SampleMonster());
    SaveDataCollection collection = tests::SampleCollection();
    // JSON has no number for NaN or infinity, yet both must come back, down to the sign and the
    // NaN bits.
    collection.hpCurrent->push_back(std::numeric_limits<float>::quiet_NaN());
    collection.hpCurrent->push_back(-std::numeric_limits<float>::infinity());
    ExpectTextRoundTrip(collection);
    ExpectTextRoundTrip(tests::SampleEgg());
    ExpectTextRoundTrip(tests::SampleLandMap());
    ExpectTextRoundTrip(tests::SampleArea());
    ExpectTextRoundTrip(tests::SampleGate());
    ExpectTextRoundTrip(SaveEgg{});
    ExpectTextRoundTrip(SaveLandMap{});
}

TEST(SaveRecordJson, FloatsPrintShortAndReadBackToTheSameBits) {
    // The fixed seed gives the same patterns on every run, so a failure can be repeated.
    std::mt19937 random(7);
    // Two floats that a parse through double lands next to.
    std::vector<std::uint32_t> patterns = {0x15ae43fd, 0x95ae43fd, 0x00000001, 0x7f7fffff, 0x80000000};
    for (int i = 0; i < 100000; ++i) patterns.push_back(random());
    SaveDataCollection collection;
    collection.hpCurrent.emplace();
    for (std::uint32_t bits : patterns) {
        float value = std::bit_cast<float>(bits);
        // Random bits form NaN or infinity whenever all eight exponent bits are set, about one
        // pattern in 256. Those are dropped, as this test is about finite decimals.
        if (std::isfinite(value)) collection.hpCurrent->push_back(value);
    }
    std::string text = SaveRecordJson::Print(SaveRecordJson::ToJson(collection));
    SaveDataCollection back = SaveRecordJson::FromJson<SaveDataCollection>(SaveRecordJson::Parse(text));
    EXPECT_TRUE(SameRecord(back, collection));

    SaveEgg egg;
    egg.timeClaim = 0.1f;
    // timeClaim is printed last, so a newline follows it and no comma. Matching that newline
    // proves the number is short: 0.10000000149 also begins with 0.1.
    EXPECT_NE(SaveRecordJson::Print(SaveRecordJson::ToJson(egg)).find("\"timeClaim\": 0.1\n"), std::string::npos);
    egg.timeClaim = 100.0f;
    EXPECT_NE(SaveRecordJson::Print(SaveRecordJson::ToJson(egg)).find("\"timeClaim\": 100.0\n"), std::string::npos);
}

TEST(SaveRecordJson, PrintsListsOnOneLineAndRecordsAsBlocks) {
    SaveSquad squad{std::vector<int>{0, -1}, std::vector<bool>{true, false}};
    EXPECT_EQ(SaveRecordJson::Print(SaveRecordJson::ToJson(squad)),
              "{\n  \"$type\": \"SaveSquad\",\n  \"idMonster\": [0, -1],\n  \"unlock\": [true, false]\n}\n");
}

TEST(SaveRecordJson, NamesTheFieldAtFault) {
    struct Case {
        const char* json;
        std::string message;
    };
    // Each input has a single fault, so just one message can be right. List positions count from
    // zero: in [1, 2147483648] the second element is one above the int maximum, hence
    // idMonster[1].
    const std::vector<Case> cases = {
        {R"({"idMonster": [1]})", "SaveSquad lacks the field \"unlock\""},
        {R"({"idMonster": [1], "unlock": null, "extra": 1})", "SaveSquad has no field \"extra\""},
        {R"({"$type": "SaveEgg", "idMonster": [1], "unlock": null})", "\"$type\" is \"SaveEgg\" but the record is SaveSquad"},
        {R"({"idMonster": [1, 2147483648], "unlock": null})",
         "idMonster[1]: expected a whole number from -2147483648 to 2147483647, found 2147483648"},
        {R"({"idMonster": [1.5], "unlock": null})", "idMonster[0]: expected a whole number from -2147483648 to 2147483647, found 1.5"},
        {R"({"idMonster": null, "unlock": [1]})", "unlock[0]: expected true or false, found 1"},
        {R"({"idMonster": 3, "unlock": null})", "idMonster: expected a list or null, found 3"},
        {R"([1, 2])", "expected an object for SaveSquad, found [1,2]"},
    };
    for (const auto& c : cases) {
        try {
            SaveRecordJson::FromJson<SaveSquad>(SaveRecordJson::Parse(c.json));
            // ADD_FAILURE records the failure without leaving the loop, so one accepted input does
            // not hide the cases after it.
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const SaveRecordJson::Error& error) {
            EXPECT_EQ(error.what(), c.message) << c.json;
        }
    }
    // Turns the outcome of Write into a string, so accepted and refused input can be compared the
    // same way.
    auto landError = [](const char* json) -> std::string {
        try {
            SaveRecordJson::Write("SaveLandMap", SaveRecordJson::Parse(json));
        } catch (const SaveRecordJson::Error& error) {
            return error.what();
        }
        return "accepted";
    };
    EXPECT_EQ(landError(R"({"locationCanGo": true, "sendEvent": false, "isOpen": null, "claimEgg": null,
                            "gateDatas": [null, [{"indexLandOpen": 1, "coinCurrent": 0, "coinRequired": 5}, null]]})"),
              "accepted") << "a null gate is carried as null";
    // A quoted "5" is refused rather than converted, and the path joins both list indexes with the
    // field name.
    EXPECT_EQ(landError(R"({"locationCanGo": true, "sendEvent": false, "isOpen": null, "claimEgg": null,
                            "gateDatas": [[{"indexLandOpen": 1, "coinCurrent": "5", "coinRequired": 5}]]})"),
              "gateDatas[0][0].coinCurrent: expected a whole number from -2147483648 to 2147483647, found \"5\"");
    // A repeated key is an error, so neither value silently wins.
    EXPECT_THROW(SaveRecordJson::Parse(R"({"a": 1, "a": 2})"), SaveRecordJson::Error);
    EXPECT_THROW(SaveRecordJson::Parse(R"({"a": )"), SaveRecordJson::Error);
    // 1e400 lies beyond the range of a double, which ends near 1.8e308.
    EXPECT_THROW(SaveRecordJson::Parse(R"({"myCoin": 1e400})"), SaveRecordJson::Error);
    // Built without a bound, a document this deep overflows the stack when it is freed.
    EXPECT_THROW(SaveRecordJson::Parse("{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}"),
                 SaveRecordJson::Error);
    // 1e39 fits a double but exceeds the float maximum of about 3.4e38, so it must be refused
    // rather than become infinity. The other fields are valid, which leaves timeClaim as the only
    // cause.
    EXPECT_THROW(SaveRecordJson::FromJson<SaveEgg>(SaveRecordJson::Parse(
                     R"({"areaData": null, "hasEgg": true, "canOpen": false, "coolDown": false, "idEgg": 0, "timeClaim": 1e39})")),
                 SaveRecordJson::Error);
}

TEST(SaveRecordJson, DumpsWhicheverRecordAFileHolds) {
    SaveRecordJson::Json dumped = SaveRecordJson::Dump(SaveRecordCodec::Encode(tests::SampleLandMap()));
    EXPECT_EQ(dumped["$type"], "SaveLandMap");
    // Index 3 is the last gate list of SampleLandMap, whose one gate is {3, 7, 9}.
    EXPECT_EQ(dumped["gateDatas"][3][0]["coinRequired"], 9);
    // The dumped document still carries "$type"; Write has to accept it when it agrees with the
    // name and give the same bytes as a direct Encode.
    EXPECT_EQ(SaveRecordJson::Write("SaveLandMap", dumped), SaveRecordCodec::Encode(tests::SampleLandMap()));
    EXPECT_THROW(SaveRecordJson::Dump("junk"), SaveRecordJson::Error);
    EXPECT_THROW(SaveRecordJson::Write("SaveNothing", dumped), SaveRecordJson::Error);
}

}  // namespace
