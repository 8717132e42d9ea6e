/*
 * Compares save records and builds the samples that the save tests use. SameRecord walks the
 * member table of a record type and hands each pair of members to SameValue, which returns to
 * SameRecord for a nested record and calls itself for optionals and list elements. A field missing
 * from the table is therefore not compared. Each sample is built anew and returned by value, so a
 * test may change its copy.
 */
#pragma once

#include "data/SaveRecordFields.h"

#include <bit>
#include <cmath>
#include <limits>
#include <ostream>
#include <type_traits>

namespace tests {

// Field-by-field equality over the member tables; floats compare by bits so NaN
// and -0 count as themselves.
template <typename T>
bool SameValue(const T& a, const T& b);

// std::apply unpacks the table into the lambda, and the && fold stops at the first field that
// differs.
template <game::SaveRecord R>
bool SameRecord(const R& a, const R& b) {
    return std::apply([&](const auto&... field) { return (SameValue(a.*(field.member), b.*(field.member)) && ...); },
                      game::SaveRecordFields<R>::Fields);
}

// The branch is chosen at compile time by what the type offers: has_value() marks an optional,
// size() with indexing a list. float must be caught before the last branch, where == would call
// NaN unequal to itself and 0.0f equal to -0.0f.
template <typename T>
bool SameValue(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, float>) {
        return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
    } else if constexpr (game::SaveRecord<T>) {
        return SameRecord(a, b);
    } else if constexpr (requires { a.has_value(); }) {
        if (a.has_value() != b.has_value()) return false;
        // Both sides are known to be alike here, so testing a alone is enough before both are
        // dereferenced.
        return !a || SameValue(*a, *b);
    } else if constexpr (requires { a.size(); a[0]; }) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            // Indexing a vector<bool> may give a proxy object; the cast makes it a plain bool, so
            // SameValue is chosen for the real element type.
            if (!SameValue(static_cast<typename T::value_type>(a[i]), static_cast<typename T::value_type>(b[i]))) {
                return false;
            }
        }
        return true;
    } else {
        return a == b;
    }
}

// Records with every kind of value the files hold: negative and extreme ints,
// special floats, empty and null lists, null records and null inner lists.
inline game::SaveSquad SampleSquad() { return {std::vector<int>{0, -1, 7, -1}, std::vector<bool>{true, true, false, false}}; }

inline game::SaveInfoPlayer SampleInfoPlayer() { return {std::numeric_limits<int>::max(), -3}; }

inline game::SaveDataMonster SampleMonster() {
    std::vector<bool> owned(600);
    for (std::size_t i = 0; i < owned.size(); ++i) owned[i] = i % 3 == 0;
    return {owned};
}

inline game::SaveDataCollection SampleCollection() {
    game::SaveDataCollection c;
    c.unlock = std::vector<bool>{true, false, true};
    // Empty here and null in evolve are different values: SameValue compares has_value() first, so
    // a codec that merged the two would fail.
    c.rareUp = std::vector<bool>{};
    c.evolve = std::nullopt;
    c.levelMonster = std::vector<int>{0, 14, 24};
    c.evolveAmountCurrent = std::vector<int>{std::numeric_limits<int>::min(), 0, 5};
    c.expCurrent = std::vector<int>{16, 0, 3240};
    c.hpCurrent = std::vector<float>{0.1f, -0.0f, std::numeric_limits<float>::infinity(),
                                     std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max(), 1000.0f};
    return c;
}

inline game::AreaData SampleArea() { return {std::vector<int>{1, 2, 3}, std::vector<int>{0, 4}, std::vector<int>{}}; }

inline game::SaveEgg SampleEgg() {
    game::SaveEgg egg;
    egg.areaData = game::AreaData{std::vector<int>{1}, std::nullopt, std::vector<int>{5, 6}};
    egg.hasEgg = true;
    egg.canOpen = false;
    egg.coolDown = true;
    egg.idEgg = 2;
    egg.timeClaim = 299.75f;
    return egg;
}

inline game::GateData SampleGate() { return {3, 120, 500}; }

inline game::SaveLandMap SampleLandMap() {
    game::SaveLandMap map;
    map.locationCanGo = true;
    map.sendEvent = false;
    map.isOpen = std::vector<bool>{true, false, false, true};
    map.claimEgg = std::nullopt;
    using Gates = std::vector<std::optional<game::GateData>>;
    // Four lists in order: two gates, null, empty, one gate. The JSON dump test expects 9 at
    // gateDatas[3][0].coinRequired, so moving or changing the last gate breaks it.
    map.gateDatas = std::vector<game::NullableList<std::optional<game::GateData>>>{
        Gates{game::GateData{1, 0, 100}, game::GateData{2, 50, 200}}, std::nullopt, Gates{},
        Gates{game::GateData{3, 7, 9}}};
    return map;
}

}  // namespace tests
