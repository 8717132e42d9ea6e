// Save encode and decode for the largest records the game writes, grown well
// past any real game: a collection of 10000 species and a map of 500 lands with
// 20 gates each. Reported per record and per byte.
#include "data/SaveRecordCodec.h"

#include <benchmark/benchmark.h>

namespace {

using namespace game;

SaveDataCollection BigCollection() {
    const int n = 10000;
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

SaveLandMap BigLandMap() {
    const int lands = 500;
    const int gates = 20;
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

template <typename T>
void Encode(benchmark::State& state, const T& record) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string encoded = SaveRecordCodec::Encode(record);
        bytes = encoded.size();
        benchmark::DoNotOptimize(encoded);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["file_bytes"] = static_cast<double>(bytes);
}

template <typename T>
void Decode(benchmark::State& state, const T& record) {
    const std::string encoded = SaveRecordCodec::Encode(record);
    for (auto _ : state) {
        SaveDecodeResult<T> result = SaveRecordCodec::Decode<T>(encoded);
        if (result.status != SaveDecodeStatus::Ok) state.SkipWithError(result.message.c_str());
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * encoded.size()));
}

void BM_EncodeCollection(benchmark::State& state) { Encode(state, BigCollection()); }
void BM_DecodeCollection(benchmark::State& state) { Decode(state, BigCollection()); }
void BM_EncodeLandMap(benchmark::State& state) { Encode(state, BigLandMap()); }
void BM_DecodeLandMap(benchmark::State& state) { Decode(state, BigLandMap()); }

BENCHMARK(BM_EncodeCollection);
BENCHMARK(BM_DecodeCollection);
BENCHMARK(BM_EncodeLandMap);
BENCHMARK(BM_DecodeLandMap);

}  // namespace

BENCHMARK_MAIN();
