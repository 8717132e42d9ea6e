// Save encode and decode, at the sizes the game writes (a collection of 120
// species, a map of 30 lands with 2 gates each, the player's info) and grown well
// past any real game (10000 species, 500 lands with 20 gates each). The real
// sizes hold the same values as bench/mono/SaveTiming.cs, which times the
// runtime's own formatter on them (scripts/codec_ratio.sh prints the ratios).
//
// Each benchmark reports heap allocations per call beside its time: an encode
// should make only its output, a decode only the record's lists.
// BM_SaveOnMainThread is what a save costs the frame in the game: the encode and
// the hand-over to the writer thread, which does the disk work (the time is the
// main thread's; allocs_per_call counts every thread's, allocs_main_thread the
// game's thread alone).
#include "AllocCounter.h"

#include "data/SaveRecordCodec.h"
#include "data/SaveSystem.h"
#include "platform/files/FileWriter.h"
#include "platform/files/Files.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace game;

SaveDataCollection RealCollection(int n) {
    SaveDataCollection c;
    c.unlock.emplace(n);
    c.rareUp.emplace(n);
    c.evolve.emplace(n);
    c.levelMonster.emplace(n);
    c.evolveAmountCurrent.emplace(n);
    c.expCurrent.emplace(n);
    c.hpCurrent.emplace(n);
    for (int i = 0; i < n; ++i) {
        (*c.unlock)[i] = i % 2 == 0;
        (*c.rareUp)[i] = i % 5 == 0;
        (*c.evolve)[i] = i % 7 == 0;
        (*c.levelMonster)[i] = i % 25;
        (*c.evolveAmountCurrent)[i] = i % 11;
        (*c.expCurrent)[i] = i * 13;
        (*c.hpCurrent)[i] = static_cast<float>(i) * 1.5f;
    }
    return c;
}

SaveLandMap RealLandMap(int lands, int gates) {
    SaveLandMap map;
    map.locationCanGo = true;
    map.isOpen.emplace(lands);
    map.claimEgg.emplace(lands);
    map.gateDatas.emplace(lands);
    for (int i = 0; i < lands; ++i) {
        (*map.isOpen)[i] = i % 2 == 0;
        (*map.claimEgg)[i] = i % 3 == 0;
        auto& list = (*map.gateDatas)[i].emplace();
        for (int k = 0; k < gates; ++k) list.push_back(game::GateData{i + 1, i * k, 100 * (k + 1)});
    }
    return map;
}

SaveInfoPlayer RealInfoPlayer() { return {2500, 3}; }

void CountAllocations(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs_per_call"] =
        static_cast<double>(alloccount::Now() - before) / static_cast<double>(state.iterations());
}

template <typename T>
void Encode(benchmark::State& state, const T& record) {
    std::size_t bytes = 0;
    const std::uint64_t before = alloccount::Now();
    for (auto _ : state) {
        std::string encoded = SaveRecordCodec::Encode(record);
        bytes = encoded.size();
        benchmark::DoNotOptimize(encoded);
    }
    CountAllocations(state, before);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["file_bytes"] = static_cast<double>(bytes);
}

template <typename T>
void Decode(benchmark::State& state, const T& record) {
    const std::string encoded = SaveRecordCodec::Encode(record);
    const std::uint64_t before = alloccount::Now();
    for (auto _ : state) {
        SaveDecodeResult<T> result = SaveRecordCodec::Decode<T>(encoded);
        if (result.status != SaveDecodeStatus::Ok) state.SkipWithError(result.message.c_str());
        benchmark::DoNotOptimize(result);
    }
    CountAllocations(state, before);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * encoded.size()));
}

void BM_EncodeCollection(benchmark::State& state) { Encode(state, RealCollection(static_cast<int>(state.range(0)))); }
void BM_DecodeCollection(benchmark::State& state) { Decode(state, RealCollection(static_cast<int>(state.range(0)))); }
void BM_EncodeLandMap(benchmark::State& state) {
    Encode(state, RealLandMap(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
}
void BM_DecodeLandMap(benchmark::State& state) {
    Decode(state, RealLandMap(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
}
void BM_EncodeInfoPlayer(benchmark::State& state) { Encode(state, RealInfoPlayer()); }
void BM_DecodeInfoPlayer(benchmark::State& state) { Decode(state, RealInfoPlayer()); }

BENCHMARK(BM_EncodeCollection)->Arg(120)->Arg(10000);
BENCHMARK(BM_DecodeCollection)->Arg(120)->Arg(10000);
BENCHMARK(BM_EncodeLandMap)->Args({30, 2})->Args({500, 20});
BENCHMARK(BM_DecodeLandMap)->Args({30, 2})->Args({500, 20});
BENCHMARK(BM_EncodeInfoPlayer);
BENCHMARK(BM_DecodeInfoPlayer);

// A save as the game makes it: encoded here, handed to the writer thread, which
// replaces the file in a folder of its own. Saves come faster than the disk
// takes them, so most images are replaced before they are written, as in play.
// `oneAtATime`: each save waits, untimed, until the writer has written it, as
// saves seconds apart do in play; the allocations then count the writer's too.
template <typename T>
void SaveOnMainThread(benchmark::State& state, const T& record, const char* name, bool oneAtATime = false) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tamerlands-bench-save-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    platform::Files::SetDataFolder(pattern);
    platform::FileWriter::Shared().SetBackground(true);
    const std::string path = pattern + "/" + name;
    SaveSystem::SaveData(record, path);
    SaveSystem::Flush();
    const std::uint64_t before = alloccount::Now();
    std::uint64_t mainThread = 0;
    for (auto _ : state) {
        const std::uint64_t start = alloccount::OnThisThread();
        benchmark::DoNotOptimize(SaveSystem::SaveData(record, path));
        mainThread += alloccount::OnThisThread() - start;
        if (oneAtATime) {
            state.PauseTiming();
            SaveSystem::Flush();
            state.ResumeTiming();
        }
    }
    CountAllocations(state, before);
    state.counters["allocs_main_thread"] =
        static_cast<double>(mainThread) / static_cast<double>(state.iterations());
    SaveSystem::Flush();
    std::filesystem::remove_all(pattern);
}

void BM_SaveOnMainThreadCollection(benchmark::State& state) {
    SaveOnMainThread(state, RealCollection(120), "SaveDataCollection.fun");
}
void BM_SaveOnMainThreadLandMap(benchmark::State& state) { SaveOnMainThread(state, RealLandMap(30, 2), "Map1.fun"); }
void BM_SaveOnMainThreadInfoPlayer(benchmark::State& state) {
    SaveOnMainThread(state, RealInfoPlayer(), "SaveInfoPlayer.fun");
}

void BM_SaveOnMainThreadCollectionOneAtATime(benchmark::State& state) {
    SaveOnMainThread(state, RealCollection(120), "SaveDataCollection.fun", true);
}

BENCHMARK(BM_SaveOnMainThreadCollection)->UseRealTime();
BENCHMARK(BM_SaveOnMainThreadCollectionOneAtATime)->UseRealTime();
BENCHMARK(BM_SaveOnMainThreadLandMap)->UseRealTime();
BENCHMARK(BM_SaveOnMainThreadInfoPlayer)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
