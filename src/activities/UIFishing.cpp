/*
 * Runs the fishing game: a bar starts full, drains with time and is pushed back up by taps until
 * it is full again, which catches a monster, or empty, which fails. Showing the screen first asks
 * for an interstitial; the reset behind it prepares the stage, and the throw follows once OnShow
 * has asked for it. The flags ready, throwWaiting, finish and canTap carry the game through these
 * steps, so their order matters. UIManager is told of either outcome.
 */
#include "activities/UIFishing.h"

#include "activities/CanCauCa.h"
#include "audio/AudioManager.h"
#include "audio/NameSound.h"
#include "core/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/ManagerAds.h"
#include "ui/ScreenLayout.h"
#include "ui/UIManager.h"
#include "world/LandControl.h"

#include <vector>

namespace game {

namespace {

using platform::Color;
using platform::Node;
using platform::Vector2;
namespace ui = platform::ui;

namespace L = ScreenLayout;

void PlaySound(const std::string& name) {
    if (AudioManager::instance != nullptr) AudioManager::instance->PlayOther(name);
}

}  // namespace

UIFishing& UIFishing::Create(platform::Scene& scene, Node* parent) {
    Node* root = scene.CreateNode("Fishing", parent);
    root->AddComponent<ui::Canvas>();
    auto& screen = root->AddComponent<UIFishing>();
    UIFishing* self = &screen;

    // The whole screen is the tap area; the widgets above it only show.
    Node* tapArea = scene.CreateNode("BtnTap", root);
    tapArea->AddComponent<ui::RectTransform>().Stretch();
    tapArea->AddComponent<ui::Image>().color = Color::Rgb(0x06121f, 0.35f);
    auto& tapButton = tapArea->AddComponent<ui::Button>();
    // A white tint, so that a press on the full-screen area doesn't make the whole screen flash.
    tapButton.pressedTint = {1, 1, 1, 1};
    tapButton.onClick = [self] { self->TapToFishing(); };

    Node* frame = scene.CreateNode("RodView", root);
    L::At(frame, {0.5f, 0.5f}, {1000, 1000}, {0, 250});
    auto& frameImage = L::Shape(frame, Color::Rgb(0x0d2a45), 60);
    frameImage.outlineWidth = 8;
    frameImage.outlineColor = Color::Rgb(0xffffff, 0.85f);
    Node* view = scene.CreateNode("Stage", frame);
    view->AddComponent<ui::RectTransform>().Stretch(24, 24, 24, 24);
    auto& stage = view->AddComponent<ui::ModelView>();
    stage.rotation = {0, 0, 0};
    // The stage and its animator are taken once, here, so CanCauCa has to exist before this screen
    // is built. Later code tests animCau and goes on without animation.
    if (CanCauCa::ins != nullptr) {
        stage.source = platform::NodeRef(&CanCauCa::ins->GetNode());
        screen.animCau = &CanCauCa::ins->Anim();
    }

    Node* title = scene.CreateNode("Title", root);
    L::At(title, {0.5f, 1}, {960, 140}, {0, -150});
    auto& titleText = title->AddComponent<ui::Text>("Fishing");
    titleText.fontSize = 80;
    titleText.bold = true;
    titleText.outlineWidth = 4;

    // Filling it to the right end catches the monster.
    Node* bar = scene.CreateNode("barFishing", root);
    L::At(bar, {0.5f, 0.5f}, {860, 90}, {0, -390});
    auto& barBack = L::Shape(bar, Color::Rgb(0x14171f, 0.9f), 45);
    barBack.outlineWidth = 5;
    barBack.outlineColor = Color::Rgb(0xffffff, 0.8f);
    Node* fillArea = scene.CreateNode("Fill Area", bar);
    fillArea->AddComponent<ui::RectTransform>().Stretch(10, 10, 10, 10);
    Node* fill = scene.CreateNode("Fill", fillArea);
    auto& fillRect = fill->AddComponent<ui::RectTransform>();
    fillRect.Stretch();
    L::Shape(fill, Color::Rgb(0x51cf66), 35);
    screen.barFishing = &bar->AddComponent<ui::Slider>();
    // The bar is moved by Update and TapToFishing; the player can't drag it.
    screen.barFishing->interactable = false;
    screen.barFishing->fillRect = &fillRect;
    screen.barFishing->minValue = 0;
    screen.barFishing->maxValue = BarMax;
    screen.barFishing->SetValue(BarMax);
    Node* catchMark = scene.CreateNode("Goal", bar);
    L::At(catchMark, {1, 0.5f}, {150, 60}, {-10, 85});
    L::BadgeLabel(scene, catchMark, "Label", "CATCH", 40).color = Color::Rgb(0xffe066);

    screen.tap = scene.CreateNode("tap", root);
    L::At(screen.tap, {0.5f, 0.5f}, {620, 150}, {0, -590});
    L::Shape(screen.tap, Color::Rgb(0xf08c00), 75);
    L::BadgeLabel(scene, screen.tap, "Label", "TAP! TAP! TAP!", 64);
    // One looping pulse serves the screen's whole life. It pauses with the hint, so the other
    // methods need only switch the node on or off.
    scene.GetTweens().Scale(screen.tap, {1.08f, 1.08f, 1}, 0.35f).SetLoops(-1, true).PauseWhileHidden(screen.tap);
    screen.tap->SetActive(false);

    root->SetActive(false);
    return screen;
}

void UIFishing::SetFishingData(LandControl* landF) {
    landFishing = landF;
    // Kept beside the raw pointer so that LandFishing can tell whether the land's node still
    // exists.
    landRef = landF != nullptr ? platform::NodeRef(&landF->GetNode()) : platform::NodeRef();
    if (landF == nullptr) return;
    // Copied, because a catch overwrites fishingData and must leave the land's own table as it is.
    if (const AreaData* table = landF->GetDataFishing()) fishingData = *table;
}

LandControl* UIFishing::LandFishing() const {
    // The land can go away with its map while landFishing keeps the old address; callers then get
    // null instead.
    if (landFishing == nullptr || !landRef) return nullptr;
    return landFishing;
}

float UIFishing::BarValue() const { return barFishing != nullptr ? barFishing->Value() : 0.0f; }
bool UIFishing::TapHintShown() const { return tap != nullptr && tap->ActiveSelf(); }

void UIFishing::ActiveShow(bool value) {
    // Read before the base call changes it; the ocean is stopped just for a screen that was really
    // open.
    const bool wasShowing = Showing();
    ControlUI::ActiveShow(value);
    if (!value) {
        // The ocean belongs to this screen; a lost catch leaves without stopping it otherwise.
        if (wasShowing && oceanPlaying && AudioManager::instance != nullptr) AudioManager::instance->StopBackGround();
        oceanPlaying = false;
        ready = false;
        throwWaiting = false;
        return;
    }
    finish = false;
    // Until the reset sets this to true, OnShow puts the throw off. Both flags are set before the
    // request below, so a callback that ran at once would not be undone.
    ready = false;
    UIFishing* self = this;
    ManagerAds::Interstitial([self] { self->ResetAfterInterstitial(); });
}

void UIFishing::ResetAfterInterstitial() {
    // The screen may have been closed during the interstitial, and the ocean must not start behind
    // another screen.
    if (!Showing() || barFishing == nullptr) return;
    if (AudioManager::instance != nullptr) {
        AudioManager::instance->PlayBackGround(NameSound::ocean);
        oceanPlaying = true;
    }
    if (CanCauCa::ins != nullptr) CanCauCa::ins->ResetStage();
    tap->SetActive(false);
    // Holds the bar full: Update drains it only while finish is false, which IeThrow sets.
    finish = true;
    canTap = false;
    barFishing->maxValue = BarMax;
    barFishing->SetValue(BarMax);
    if (animCau != nullptr) animCau->Play(CanCauCa::StateIdle);
    ready = true;
    // OnShow came before the reset, so the throw it asked for starts now.
    if (throwWaiting) Throw();
}

void UIFishing::OnShow() {
    // An interstitial still on the screen: the throw waits for the reset behind it.
    if (!ready) {
        throwWaiting = true;
        return;
    }
    Throw();
}

void UIFishing::Throw() {
    // Cleared so that one request gives one throw.
    throwWaiting = false;
    barFishing->SetValue(barFishing->maxValue);
    StartRoutine(IeThrow());
}

platform::Routine UIFishing::IeThrow() {
    // The bar starts to drain during the throw, before taps count. Were it still full at the first
    // tap, that tap would catch the monster at once.
    finish = false;
    if (animCau != nullptr) animCau->SetTrigger(StartFishingId);
    co_await platform::Wait(ThrowSeconds);
    tap->SetActive(true);
    canTap = true;
}

void UIFishing::Update(float dt) {
    if (barFishing == nullptr) return;  // a screen without its widgets (built bare) has no bar
    // Loses one unit a second: after a frame of 0.02 s, a value of 3 becomes 2.98.
    if (!finish && barFishing->Value() > 0.0f) barFishing->SetValue(barFishing->Value() - dt);
    if (canTap && barFishing->Value() <= 0.0f) {
        // Later frames also find the bar empty; clearing canTap first makes the failure reported
        // once.
        canTap = false;
        if (UIManager::ins != nullptr) UIManager::ins->FailedFishing();
    }
}

void UIFishing::TapToFishing() {
    if (!canTap || barFishing == nullptr) return;
    PlaySound(NameSound::WOOSHFAST);
    barFishing->SetValue(barFishing->Value() + TapGain);
    if (tap->ActiveSelf()) tap->SetActive(false);
    if (animCau != nullptr) animCau->SetTrigger(PullId);
    if (barFishing->Value() < barFishing->maxValue) {
        if (animCau != nullptr) animCau->SetBool(CompleteId, false);
        return;
    }
    // finish stops the draining, and canTap shuts out a further tap, which would catch a second
    // monster, as well as the failure test in Update.
    finish = true;
    canTap = false;
    barFishing->SetValue(barFishing->maxValue);

    GameManager* gm = GameManager::ins;
    // Without a GameManager the draw works on a catalogue of one.
    const int catalogue = gm != nullptr ? static_cast<int>(gm->monsterDatas.size()) : 1;
    const int id = fishingData.IdMonsterRandom(catalogue, GetRandom());
    const int level = fishingData.LevelRandom(GetRandom());
    AreaData caught;
    caught.number = std::vector<int>{1};
    caught.idMonster = std::vector<int>{id};
    caught.level = std::vector<int>{level};
    // Replaces the land's table with the single catch: id 4 at level 7 becomes number {1},
    // idMonster {4}, level {7}. SetFishingData has to load a table again before the next game, or
    // the next draw would be made from this record.
    fishingData = caught;

    // The callback captures nothing, so it doesn't depend on the screen still being there.
    GetScene().GetTweens().DelayedCall(SecondWooshDelay, [] { PlaySound(NameSound::WOOSHFAST); });
    // Needs fishingData to hold the catch already, so it comes after the assignment above.
    if (CanCauCa::ins != nullptr) CanCauCa::ins->SpawnMonsterFishing(fishingData);
    if (animCau != nullptr) animCau->SetBool(CompleteId, true);
    if (UIManager::ins != nullptr) UIManager::ins->CompleteFishing(LandFishing());
    if (AudioManager::instance != nullptr) AudioManager::instance->StopBackGround();
    // The ocean has just been stopped; left true, this would make the later hiding stop whatever
    // background sound plays by then.
    oceanPlaying = false;
}

}  // namespace game
