// Our side of the conformance against Mono's BinaryFormatter:
//   save_conformance write DIR   writes every case with our writer as DIR/<case>.bin
//   save_conformance check DIR   reads DIR/<case>.bin with our reader and compares values
// The cases match Conformance.cs beside this file, name for name and value for value.
#include "data/SaveRecordCodec.h"
#include "data/SaveRecordJson.h"
#include "platform/files/Files.h"

#include "data/save/SaveSamples.h"

#include <bit>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>

namespace {

using namespace game;

// Keeps one table of named save records and either encodes each to a file or decodes the files and
// compares them with the same records. AllCases builds the table afresh for either command, so
// writing and checking start from equal values. Make hides a record's type behind two closures,
// which lets one map hold every kind. A check answers with a fault text, where empty means a
// match, and Check turns these texts into report lines and an exit status.
float Bits(std::uint32_t bits) { return std::bit_cast<float>(bits); }

// The first line where the JSON of what was read and of the case part.
template <typename T>
std::string FirstDifference(const T& read, const T& expected) {
    std::istringstream a(SaveRecordJson::Print(SaveRecordJson::ToJson(read)));
    std::istringstream b(SaveRecordJson::Print(SaveRecordJson::ToJson(expected)));
    std::string x;
    std::string y;
    while (std::getline(a, x) && std::getline(b, y)) {
        if (x != y) return "read " + x + " where the case has " + y;
    }
    // Reached when one of the texts runs out before any compared pair of lines has differed.
    return "the lists differ in length";
}

struct Case {
    std::function<std::string()> encode;
    std::function<std::string(const std::string&)> check;  // empty when the bytes read back to the case
};

template <typename T>
Case Make(T record) {
    // Both closures capture their own copy of the record, so a Case stays valid after Make returns
    // and after the caller changes or drops its variable.
    return {[record] { return SaveRecordCodec::Encode(record); },
            [record](const std::string& bytes) -> std::string {
                SaveDecodeResult<T> result = SaveRecordCodec::Decode<T>(bytes);
                // The status is tested before result.record is dereferenced below; a refused file
                // is reported with the decoder's own message.
                if (result.status != SaveDecodeStatus::Ok) return result.message;
                if (!tests::SameRecord(*result.record, record)) return "values differ: " + FirstDifference(*result.record, record);
                return {};
            }};
}

// Each key doubles as the file name and the label in the report, so it must be unique: assigning
// to a used key would replace the earlier case without a word. The map is sorted, so files are
// written and results listed in name order.
std::map<std::string, Case> AllCases() {
    std::map<std::string, Case> all;
    all["squad"] = Make(SaveSquad{std::vector<int>{0, -1, 3, -1, 12}, std::vector<bool>{true, true, false, false, true}});
    // A list that is not there and a list of no elements are different values, so each has its own
    // case here and on the next line.
    all["squad_nulls"] = Make(SaveSquad{});
    all["squad_empty"] = Make(SaveSquad{std::vector<int>{}, std::vector<bool>{}});

    all["info_player"] = Make(SaveInfoPlayer{2500, 3});
    all["info_player_extremes"] = Make(SaveInfoPlayer{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()});

    SaveDataMonster monster{std::vector<bool>(1000)};
    // The vector starts as 1000 false flags, and every third is set from index 0 to 999, which
    // makes 334 true.
    for (int i = 0; i < 1000; ++i) (*monster.haveOwned)[i] = i % 3 == 0;
    all["monster"] = Make(monster);
    all["monster_null"] = Make(SaveDataMonster{});

    SaveDataCollection c;
    c.unlock = std::vector<bool>{true, false, true};
    c.rareUp = std::vector<bool>{false, false, true};
    c.evolve = std::vector<bool>{true, false, false};
    c.levelMonster = std::vector<int>{0, 14, 24};
    c.evolveAmountCurrent = std::vector<int>{0, 3, -7};
    c.expCurrent = std::vector<int>{16, 0, 3240};
    // The floats are given by their bits so that each is exact; negative zero, infinity and a NaN
    // are among them. There are seven here against three entries in the other lists, so the reader
    // may not assume equal lengths.
    c.hpCurrent = std::vector<float>{Bits(0x3dcccccd), Bits(0x80000000), Bits(0x7f800000), Bits(0x7fc00001),
                                     Bits(0x00000001), Bits(0x7f7fffff), Bits(0x42f6e979)};
    all["collection"] = Make(c);

    SaveDataCollection shared;
    // Chained assignment gives the three flag lists equal contents, but each member holds its own
    // copy. Nothing in the record itself links them.
    shared.unlock = shared.rareUp = shared.evolve = std::vector<bool>{true, false, true, true};
    shared.levelMonster = shared.expCurrent = std::vector<int>{5, 6, 7, 8};
    shared.evolveAmountCurrent = std::vector<int>{1, 1, 1, 1};
    shared.hpCurrent = std::vector<float>{1, 2, 3, 4};
    all["collection_shared"] = Make(shared);

    SaveDataCollection large;
    const int n = 100000;
    // emplace makes the list present with n zeroed elements; the loop below dereferences and
    // indexes it, so this has to come first.
    large.unlock.emplace(n);
    large.rareUp.emplace(n);
    large.evolve.emplace(n);
    large.levelMonster.emplace(n);
    large.evolveAmountCurrent.emplace(n);
    large.expCurrent.emplace(n);
    large.hpCurrent.emplace(n);
    // The formulas stay exact at the far end: for i = 99999 they give 299997, 699893 and 49999.75,
    // and a float holds that last value without rounding.
    for (int i = 0; i < n; ++i) {
        (*large.unlock)[i] = i % 2 == 0;
        (*large.rareUp)[i] = i % 5 == 0;
        (*large.evolve)[i] = i % 7 == 0;
        (*large.levelMonster)[i] = i % 25;
        (*large.evolveAmountCurrent)[i] = i * 3;
        (*large.expCurrent)[i] = i * 7 - 100;
        (*large.hpCurrent)[i] = static_cast<float>(i) * 0.5f + 0.25f;
    }
    all["collection_large"] = Make(large);

    // Mixes the three states in one record: rareUp and hpCurrent stay unset, evolve and
    // evolveAmountCurrent are empty, and the others hold one element.
    SaveDataCollection partial;
    partial.unlock = std::vector<bool>{true};
    partial.evolve = std::vector<bool>{};
    partial.levelMonster = std::vector<int>{3};
    partial.evolveAmountCurrent = std::vector<int>{};
    partial.expCurrent = std::vector<int>{9};
    all["collection_partial"] = Make(partial);

    SaveEgg egg;
    egg.areaData = AreaData{std::vector<int>{1, 2}, std::vector<int>{4}, std::vector<int>{3, 5}};
    egg.hasEgg = true;
    egg.canOpen = false;
    egg.coolDown = true;
    egg.idEgg = 2;
    egg.timeClaim = 299.75f;
    all["egg"] = Make(egg);
    SaveEgg eggNoArea;
    eggNoArea.timeClaim = 100;
    all["egg_null_area"] = Make(eggNoArea);
    SaveEgg eggNullLists;
    // Here the area is present while its lists are unset, unlike eggNoArea above, where the area
    // itself is left out.
    eggNullLists.areaData = AreaData{};
    eggNullLists.canOpen = true;
    eggNullLists.timeClaim = -1.5f;
    all["egg_null_lists"] = Make(eggNullLists);

    // A gate of a map file may be null: the runtime leaves an unfilled slot so.
    using Gate = std::optional<GateData>;
    // Wraps plain gates into optional slots, so a list without null gates can be written briefly.
    auto Gates = [](std::initializer_list<GateData> list) { return std::vector<Gate>(list.begin(), list.end()); };
    SaveLandMap map;
    map.locationCanGo = true;
    map.sendEvent = false;
    map.isOpen = std::vector<bool>{true, false, false, true};
    map.claimEgg = std::vector<bool>{false, true, false, false};
    // Four lands to match the four flags above: two gates, no list, an empty list, one gate.
    map.gateDatas = std::vector<NullableList<Gate>>{Gates({{1, 0, 100}, {2, 50, 200}}), std::nullopt, Gates({}),
                                                    Gates({{3, 7, 9}})};
    all["land_map"] = Make(map);

    SaveLandMap sharedMap;
    sharedMap.sendEvent = true;
    sharedMap.isOpen = sharedMap.claimEgg = std::vector<bool>{true, true, false};
    std::vector<Gate> gates = Gates({{1, 10, 20}});
    // Lands 0 and 2 get copies of the same list, while land 1 holds two separate gates with equal
    // values.
    sharedMap.gateDatas = std::vector<NullableList<Gate>>{gates, Gates({{2, 0, 30}, {2, 0, 30}}), gates};
    all["land_map_shared"] = Make(sharedMap);

    all["land_map_nulls"] = Make(SaveLandMap{});
    SaveLandMap nullGate;
    nullGate.isOpen = std::vector<bool>{true, true};
    nullGate.gateDatas = std::vector<NullableList<Gate>>{std::vector<Gate>{GateData{1, 5, 30}, std::nullopt},
                                                         std::vector<Gate>{std::nullopt}};
    all["land_map_null_gate"] = Make(nullGate);

    SaveLandMap sparse;
    // Only slots 0 and 599 are filled, which leaves 598 nulls in one unbroken run between them.
    sparse.gateDatas.emplace(600);
    (*sparse.gateDatas)[0] = Gates({{1, 1, 1}});
    (*sparse.gateDatas)[599] = Gates({{599, 2, 3}});
    all["land_map_many_nulls"] = Make(sparse);

    SaveLandMap big;
    big.locationCanGo = true;
    const int lands = 300;
    const int perLand = 20;
    big.isOpen.emplace(lands);
    big.claimEgg.emplace(lands);
    big.gateDatas.emplace(lands);
    for (int i = 0; i < lands; ++i) {
        (*big.isOpen)[i] = i % 2 == 0;
        (*big.claimEgg)[i] = i % 3 == 0;
        // The slot is null after the outer emplace(lands); this turns it into an empty list and
        // returns a reference to fill.
        auto& list = (*big.gateDatas)[i].emplace();
        for (int k = 0; k < perLand; ++k) list.push_back(GateData{i + 1, i * k, 100 * (k + 1)});
    }
    all["land_map_large"] = Make(big);

    // These two types appear inside other records above; here each is the top-level record of its
    // own file.
    all["area_data"] = Make(AreaData{std::vector<int>{1, 2, 3}, std::vector<int>{0, 4}, std::vector<int>{}});
    all["gate_data"] = Make(GateData{3, 120, 500});
    return all;
}

// Stops at the first file that cannot be written and returns 1; files already written stay in
// place.
int Write(const std::string& dir) {
    std::filesystem::create_directories(dir);
    auto all = AllCases();
    for (const auto& [name, c] : all) {
        if (!platform::Files::WriteAtomic(dir + "/" + name + ".bin", c.encode())) return 1;
    }
    std::printf("wrote %zu cases to %s\n", all.size(), dir.c_str());
    return 0;
}

// Carries on after a failure, so one run reports every case. An unreadable file counts as a failed
// case, and a single failure makes the result 1.
int Check(const std::string& dir) {
    int passed = 0;
    int failed = 0;
    for (const auto& [name, c] : AllCases()) {
        std::string path = dir + "/" + name + ".bin";
        std::optional<std::string> bytes = platform::Files::ReadAll(path);
        std::string fault = bytes ? c.check(*bytes) : "cannot read " + path;
        if (fault.empty()) {
            ++passed;
            std::printf("ok   %s\n", name.c_str());
        } else {
            ++failed;
            std::printf("FAIL %s: %s\n", name.c_str(), fault.c_str());
        }
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "write") return Write(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "check") return Check(argv[2]);
    std::fprintf(stderr, "usage: save_conformance write|check DIR\n");
    // A wrong command line returns 2, apart from the 1 that a failed write or check gives.
    return 2;
}
