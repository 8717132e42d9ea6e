#pragma once

#include "data/AreaData.h"
#include "data/GateData.h"
#include "data/NullableList.h"
#include "data/SaveDataCollection.h"
#include "data/SaveDataMonster.h"
#include "data/SaveEgg.h"
#include "data/SaveInfoPlayer.h"
#include "data/SaveLandMap.h"
#include "data/SaveSquad.h"

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace game {

// The member tables of the save records: the class name and, in file order, the
// member names that the save files carry. Encoding, decoding and the save tool's
// JSON all walk these tables, so a record's layout is written down once.
template <typename Record, typename Type>
struct SaveField {
    std::string_view name;
    Type Record::*member;
};

template <typename Record, typename Type>
constexpr SaveField<Record, Type> Field(std::string_view name, Type Record::*member) {
    return {name, member};
}

template <typename Record>
struct SaveRecordFields;

template <typename T>
concept SaveRecord = requires {
    { SaveRecordFields<T>::ClassName } -> std::convertible_to<std::string_view>;
    SaveRecordFields<T>::Fields;
};

// The members that are neither a number, a flag nor a record: a list that may be
// null, and a nested record that may be null. The encoder, the decoder and the
// save tool's JSON tell them apart the same way.
template <typename T>
struct IsNullableList : std::false_type {};
template <typename E>
struct IsNullableList<NullableList<E>> : std::true_type {
    using Element = E;
};

template <typename T>
struct IsOptionalRecord : std::false_type {};
template <SaveRecord R>
struct IsOptionalRecord<std::optional<R>> : std::true_type {
    using Record = R;
};

// Where a fault sits in a record, put together from the inside out as it travels
// toward the root: `part` goes in front of `inner`, so "gateDatas", "[2]", "[0]"
// and "coinCurrent" read "gateDatas[2][0].coinCurrent".
inline std::string SaveFieldPath(std::string_view part, const std::string& inner) {
    bool nested = !inner.empty() && inner.front() != '[';
    return std::string(part) + (nested ? "." : "") + inner;
}

template <>
struct SaveRecordFields<GateData> {
    static constexpr std::string_view ClassName = "GateData";
    static constexpr auto Fields = std::make_tuple(Field("indexLandOpen", &GateData::indexLandOpen),
                                                   Field("coinCurrent", &GateData::coinCurrent),
                                                   Field("coinRequired", &GateData::coinRequired));
};

template <>
struct SaveRecordFields<AreaData> {
    static constexpr std::string_view ClassName = "AreaData";
    static constexpr auto Fields = std::make_tuple(Field("number", &AreaData::number),
                                                   Field("idMonster", &AreaData::idMonster),
                                                   Field("level", &AreaData::level));
};

template <>
struct SaveRecordFields<SaveSquad> {
    static constexpr std::string_view ClassName = "SaveSquad";
    static constexpr auto Fields =
        std::make_tuple(Field("idMonster", &SaveSquad::idMonster), Field("unlock", &SaveSquad::unlock));
};

template <>
struct SaveRecordFields<SaveInfoPlayer> {
    static constexpr std::string_view ClassName = "SaveInfoPlayer";
    static constexpr auto Fields = std::make_tuple(Field("myCoin", &SaveInfoPlayer::myCoin),
                                                   Field("indexMap", &SaveInfoPlayer::indexMap));
};

template <>
struct SaveRecordFields<SaveDataMonster> {
    static constexpr std::string_view ClassName = "SaveDataMonster";
    static constexpr auto Fields = std::make_tuple(Field("haveOwned", &SaveDataMonster::haveOwned));
};

template <>
struct SaveRecordFields<SaveDataCollection> {
    static constexpr std::string_view ClassName = "SaveDataCollection";
    static constexpr auto Fields = std::make_tuple(
        Field("unlock", &SaveDataCollection::unlock), Field("rareUp", &SaveDataCollection::rareUp),
        Field("evolve", &SaveDataCollection::evolve), Field("levelMonster", &SaveDataCollection::levelMonster),
        Field("evolveAmountCurrent", &SaveDataCollection::evolveAmountCurrent),
        Field("expCurrent", &SaveDataCollection::expCurrent), Field("hpCurrent", &SaveDataCollection::hpCurrent));
};

template <>
struct SaveRecordFields<SaveEgg> {
    static constexpr std::string_view ClassName = "SaveEgg";
    static constexpr auto Fields = std::make_tuple(
        Field("areaData", &SaveEgg::areaData), Field("hasEgg", &SaveEgg::hasEgg),
        Field("canOpen", &SaveEgg::canOpen), Field("coolDown", &SaveEgg::coolDown),
        Field("idEgg", &SaveEgg::idEgg), Field("timeClaim", &SaveEgg::timeClaim));
};

template <>
struct SaveRecordFields<SaveLandMap> {
    static constexpr std::string_view ClassName = "SaveLandMap";
    static constexpr auto Fields = std::make_tuple(
        Field("locationCanGo", &SaveLandMap::locationCanGo), Field("sendEvent", &SaveLandMap::sendEvent),
        Field("isOpen", &SaveLandMap::isOpen), Field("claimEgg", &SaveLandMap::claimEgg),
        Field("gateDatas", &SaveLandMap::gateDatas));
};

// Every class a save file may hold at its root: the six files' records and the
// two nested records, which the save tool can also write on their own.
using SaveRecordTypes =
    std::tuple<SaveSquad, SaveInfoPlayer, SaveDataMonster, SaveDataCollection, SaveEgg, SaveLandMap, AreaData, GateData>;

}  // namespace game
