/*
 * Carries one egg from the claim to the hatching. SetDataEgg fills the slot and starts the wait,
 * CoolDownEgg runs it down, and OpenEgg, or OpenEggNow after a rewarded video, empties the slot
 * and passes the egg to Hatch. OnStart brings the slot back from the egg record and has to run
 * before SaveEgg and SaveTimeEgg will write. The flags hasEgg, canOpen and coolDown hold the state
 * and the widgets follow them, while the "firstEgg" preference decides which wait applies.
 */
#include "activities/EggTimer.h"

#include "activities/Egg.h"
#include "activities/EggLooks.h"
#include "activities/PopEggOpen.h"
#include "core/GameManager.h"
#include "core/KeyPre.h"
#include "data/PathSave.h"
#include "data/SaveEgg.h"
#include "data/SaveSystem.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/time/DateTimeText.h"
#include "platform/time/WallClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/ManagerAds.h"
#include "ui/PopupManager.h"
#include "ui/ScreenLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace game {

namespace {

using platform::Color;
using platform::Node;
using platform::Prefs;
using platform::Vector2;
namespace ui = platform::ui;

namespace L = ScreenLayout;

// Takes null because a timer that was not built by Create has no widgets.
void Show(Node* node, bool value) {
    if (node != nullptr) node->SetActive(value);
}

}  // namespace

EggTimer& EggTimer::Create(platform::Scene& scene, Node* parent) {
    Node* root = scene.CreateNode("EggTimer", parent);
    auto& rootRect = root->AddComponent<ui::RectTransform>();
    rootRect.SetAnchors({0, 1}, {0, 1});
    rootRect.pivot = {0, 1};
    rootRect.sizeDelta = {240, 380};
    rootRect.SetAnchoredPosition({30, -170});
    auto& timer = root->AddComponent<EggTimer>();
    timer.canvasGroup = &root->AddComponent<ui::CanvasGroup>();
    // The button callbacks keep this pointer; the buttons sit under the same root node as the
    // timer.
    EggTimer* self = &timer;

    // The slot itself is the tap that opens a ready egg.
    Node* slot = scene.CreateNode("BtnOpenEgg", root);
    L::At(slot, {0.5f, 1}, {200, 200}, {0, -150});
    auto& slotImage = slot->AddComponent<ui::Image>();
    slotImage.color = Color::Rgb(0x232838, 0.9f);
    slotImage.cornerRadius = 100;
    slotImage.outlineWidth = 6;
    slotImage.outlineColor = Color::Rgb(0xffd166);
    slot->AddComponent<ui::Button>().onClick = [self] { self->OpenEgg(); };
    Node* icon = scene.CreateNode("Icon", slot);
    icon->AddComponent<ui::RectTransform>().Stretch(22, 18, 22, 26);
    timer.eggIcon = &icon->AddComponent<ui::ModelView>();
    timer.eggIcon->parts = EggLooks::Shell(4);
    timer.eggIcon->rotation = {10, 0, 0};
    timer.eggIcon->spinSpeed = 45;

    // Above the slot once the egg is ready, bobbing so the eye finds it.
    timer.arrow = scene.CreateNode("arrow", root);
    L::At(timer.arrow, {0.5f, 1}, {150, 70}, {0, -20});
    auto& arrowImage = timer.arrow->AddComponent<ui::Image>();
    arrowImage.color = Color::Rgb(0x2e9e5b);
    arrowImage.cornerRadius = 35;
    L::BadgeLabel(scene, timer.arrow, "Label", "OPEN \u25BC", 38);
    scene.GetTweens()
        .MoveLocal(timer.arrow, timer.arrow->LocalPosition() + platform::Vector3{0, -14, 0}, 0.45f)
        .SetLoops(-1, true)
        .PauseWhileHidden(timer.arrow);

    timer.timerBar = scene.CreateNode("timerBar", root);
    L::At(timer.timerBar, {0.5f, 1}, {220, 54}, {0, -282});
    auto& barBack = timer.timerBar->AddComponent<ui::Image>();
    barBack.color = Color::Rgb(0x14171f, 0.85f);
    barBack.cornerRadius = 27;
    Node* fill = scene.CreateNode("Fill", timer.timerBar);
    fill->AddComponent<ui::RectTransform>().Stretch(5, 5, 5, 5);
    timer.timerFill = &fill->AddComponent<ui::Image>();
    timer.timerFill->color = Color::Rgb(0x4dabf7);
    timer.timerFill->cornerRadius = 22;
    timer.timerFill->fillMethod = ui::FillMethod::Horizontal;
    timer.txtTimeEgg = &L::BadgeLabel(scene, timer.timerBar, "txtTimeEgg", "00:00:00", 36);

    // A later egg can be opened at once for a video.
    timer.btnAdsOpen = scene.CreateNode("BtnOpenNow", root);
    L::At(timer.btnAdsOpen, {0.5f, 1}, {220, 70}, {0, -348});
    auto& nowImage = timer.btnAdsOpen->AddComponent<ui::Image>();
    nowImage.color = Color::Rgb(0xf08c00);
    nowImage.cornerRadius = 35;
    nowImage.outlineWidth = 3;
    nowImage.outlineColor = Color::Rgb(0x000000, 0.3f);
    timer.btnAdsOpen->AddComponent<ui::Button>().onClick = [self] { self->OpenEggNow(); };
    L::BadgeLabel(scene, timer.btnAdsOpen, "Label", "\u25B6 Open now", 34);

    timer.arrow->SetActive(false);
    timer.btnAdsOpen->SetActive(false);
    // The slot starts hidden; OnStart or SetDataEgg shows it once an egg is carried.
    root->SetActive(false);
    return timer;
}

// A clock registered with the scene goes before the system clock, so a scene can supply its own
// time.
const platform::WallClock& EggTimer::Wall() const {
    const auto* clock = GetScene().GetFacility<platform::WallClock>();
    return clock != nullptr ? *clock : platform::WallClock::System();
}

std::string EggTimer::FormatTime(float seconds) {
    // Whole seconds, cut down as a clock face does; hours wrap at a day.
    const long total = seconds > 0.0f && std::isfinite(seconds) ? static_cast<long>(seconds) : 0;
    char text[16];
    // 3725.9 seconds are cut to 3725 and give "01:02:05"; 90000 seconds are 25 hours and give
    // "01:00:00". Zero, negative and non-finite input gives "00:00:00".
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", total / 3600 % 24, total / 60 % 60, total % 60);
    return text;
}

const std::string& EggTimer::TimeText() const {
    // The method returns a reference, so the empty text has to outlive the call.
    static const std::string none;
    return txtTimeEgg != nullptr ? txtTimeEgg->text : none;
}
bool EggTimer::ArrowShown() const { return arrow != nullptr && arrow->ActiveSelf(); }
bool EggTimer::TimerBarShown() const { return timerBar != nullptr && timerBar->ActiveSelf(); }
bool EggTimer::AdsOpenShown() const { return btnAdsOpen != nullptr && btnAdsOpen->ActiveSelf(); }

void EggTimer::RefreshText() {
    // A slot built bare (a test of the screen framework) has no widgets to refresh.
    if (txtTimeEgg == nullptr || timerFill == nullptr) return;
    txtTimeEgg->text = FormatTime(timeClaim);
    // The bar shows the share of the wait still left: 15 seconds of the first egg's 60 and 75 of a
    // later egg's 300 both give 0.25. The clamp covers a time below zero, and the 100 seconds of a
    // slot without a record, which would be more than a full bar.
    const float wait = Prefs::GetInt(firstEgg, 0) == 2 ? TimeLaterEgg : TimeFirstEgg;
    timerFill->SetFillAmount(std::clamp(timeClaim / wait, 0.0f, 1.0f));
}

// Overwrites whatever the slot holds without looking at hasEgg, so a caller that wants to keep a
// carried egg must check first.
void EggTimer::SetDataEgg(const Egg& egg) {
    eggData = egg.dataEgg;
    // The counter goes from 0 to 1 with the first claim and to 2 with the next, where it stays. It
    // is written before RefreshText, which reads it to choose the length of the bar.
    if (Prefs::GetInt(firstEgg, 0) != 0) {
        Prefs::SetInt(firstEgg, 2);
        timeClaim = TimeLaterEgg;
        Show(btnAdsOpen, true);
    } else {
        timeClaim = TimeFirstEgg;
        Prefs::SetInt(firstEgg, 1);
        Show(btnAdsOpen, false);
    }
    RefreshText();
    hasEgg = true;
    canOpen = false;
    coolDown = true;
    idEgg = egg.eggActive;
    GetNode().SetActive(hasEgg);
    Show(arrow, false);
    Show(timerBar, true);
    // Saved last, so the record takes the new egg with its full wait and flags.
    SaveEgg();
}

// A stored moment 90500 milliseconds before now gives 90.5. A missing or unreadable time gives 0,
// so the egg's wait goes on from where the record left it.
double EggTimer::SecondsAway() const {
    if (!Prefs::HasKey(KeyPre::TimeEgg)) return 0.0;
    const platform::WallTime now = Wall().Now();
    const std::string stored = Prefs::GetString(KeyPre::TimeEgg);
    const auto then = platform::DateTimeText::ParseUtcMillis(stored, now.offsetMinutes);
    if (!then) {
        platform::Log::Warning("EggTimer: \"{}\" under {} is not a time; no time away is counted", stored,
                               KeyPre::TimeEgg);
        return 0.0;
    }
    // A clock set back between two starts gives a negative span: it counts as none,
    // or the player could push an egg's wait up by playing with the clock.
    const double away = static_cast<double>(now.utcMillis - *then) / 1000.0;
    return away > 0.0 ? away : 0.0;
}

void EggTimer::OnStart() {
    if (started) return;
    started = true;
    std::optional<game::SaveEgg> record;
    // Without a record file the optional stays empty, and the branch below sets up an empty slot.
    if (SaveSystem::Present(PathSave::Egg())) record = SaveSystem::LoadData<game::SaveEgg>(PathSave::Egg());
    if (record) {
        hasEgg = record->hasEgg;
        canOpen = record->canOpen;
        coolDown = record->coolDown;
        eggData = record->areaData.value_or(AreaData{});
        timeClaim = record->timeClaim;
        idEgg = record->idEgg;
    } else {
        hasEgg = canOpen = coolDown = false;
        idEgg = 0;
        timeClaim = TimeNoRecord;
        eggData = AreaData{};
    }
    // Only a waiting egg loses the time away; a ready one has nothing left to count. The result
    // may fall below zero: 200 seconds left and 500 away give -300, and the next CoolDownEgg then
    // makes the egg ready.
    if (hasEgg && !canOpen) timeClaim -= static_cast<float>(SecondsAway());
    GetNode().SetActive(hasEgg);
    Show(arrow, canOpen);
    Show(timerBar, !canOpen);
    // The video is offered from the second claimed egg on, as in SetDataEgg.
    Show(btnAdsOpen, Prefs::GetInt(firstEgg, 0) == 2 && !canOpen);
    RefreshText();
}

void EggTimer::CoolDownEgg() {
    if (!coolDown) return;
    // The frame that uses up the wait only subtracts, and the egg becomes ready on the next call.
    // With 0.01 seconds left and a frame of 0.016 the time is -0.006 for one frame, which the slot
    // shows as zero.
    if (timeClaim > 0.0f) {
        timeClaim -= GetClock().DeltaTime();
    } else {
        timeClaim = 0.0f;
        canOpen = true;
        coolDown = false;
        Show(arrow, true);
        Show(timerBar, false);
        Show(btnAdsOpen, false);
    }
    RefreshText();
}

void EggTimer::Hatch(int eggModel) {
    GameManager* gm = GameManager::ins;
    // A missing or empty species list becomes -1, which the range test below turns down.
    const int id = eggData.idMonster && !eggData.idMonster->empty() ? eggData.idMonster->front() : -1;
    if (gm != nullptr && id >= 0 && static_cast<size_t>(id) < gm->monsterDatas.size()) {
        gm->OpenEgg(gm->monsterDatas[static_cast<size_t>(id)]);
    } else {
        // The world data promise every egg a species; a broken table hatches nothing
        // rather than the wrong monster.
        platform::Log::Error("EggTimer: the egg's table names no species of the catalogue (first id {})", id);
    }
    if (PopupManager* popups = PopupManager::ins) {
        // The popup gets its egg model before it is shown.
        if (popups->eggOpen != nullptr) popups->eggOpen->ActiveEgg(eggModel);
        popups->ShowPopup(MenuPopup::EggOpen);
    }
}

void EggTimer::OpenEgg() {
    if (!canOpen) return;
    // The flags are cleared before Hatch, so a second tap stops at the canOpen test and cannot
    // hatch the same egg twice.
    hasEgg = false;
    canOpen = false;
    GetNode().SetActive(false);
    Hatch(idEgg);
    // Saved after the slot is emptied, so a restart does not bring the egg back.
    SaveEgg();
}

void EggTimer::OpenEggNow() {
    if (!hasEgg) return;
    EggTimer* self = this;
    ManagerAds::Rewarded([self](bool earned) {
        // hasEgg is tested again because the egg may have become ready and been opened from the
        // slot before the video's answer arrives.
        if (!earned || !self->hasEgg) return;
        self->timeClaim = 0.0f;
        // The countdown must stop here too, or CoolDownEgg would find no time left and set canOpen
        // on an empty slot.
        self->coolDown = false;
        self->hasEgg = false;
        self->canOpen = false;
        self->GetNode().SetActive(false);
        self->Hatch(4);
        self->SaveEgg();
    });
}

void EggTimer::SaveEgg() {
    if (!started) return;
    // The type needs its namespace here, because inside the class the plain name means this
    // method.
    game::SaveEgg record;
    record.areaData = eggData;
    record.hasEgg = hasEgg;
    record.canOpen = canOpen;
    record.coolDown = coolDown;
    record.idEgg = idEgg;
    record.timeClaim = timeClaim;
    SaveSystem::SaveData(record, PathSave::Egg());
}

void EggTimer::SaveTimeEgg() {
    // SecondsAway parses this text on the next start, so the written format and the parser must
    // change together; a text it cannot read counts as no time away.
    if (started) Prefs::SetString(KeyPre::TimeEgg, platform::DateTimeText::Format(Wall().Now()));
}

// The slot in memory is left as it is, so a later SaveEgg writes the record again. With the
// counter gone, the next claim gets the first egg's wait.
void EggTimer::DeleteData() {
    platform::Files::Delete(PathSave::Egg());
    Prefs::DeleteKey(firstEgg);
}

}  // namespace game
