/*
 * Builds the play screen's widgets and keeps them in step with the world. World code reports what
 * the hero stands at through the setters, which remember the target beside a node reference and
 * pick one context button or none. A tap on that button fetches the target again through a getter
 * that drops it once its node is gone, acts on it and hides the button; the rare fight and the
 * bicycle act only after a rewarded video. Create leaves the screen hidden, ActiveShow refreshes
 * it when it opens, and LateUpdate moves the bottom row when the screen size changes.
 */
#include "ui/UIGamePlay.h"

#include "activities/Egg.h"
#include "activities/EggTimer.h"
#include "activities/PointFishing.h"
#include "activities/UIFishing.h"
#include "audio/AudioManager.h"
#include "audio/NameSound.h"
#include "battle/BattleArea.h"
#include "battle/Pet.h"
#include "battle/PlayerCombat.h"
#include "core/CoinValue.h"
#include "core/GameController.h"
#include "core/GameManager.h"
#include "core/Prefs.h"
#include "data/MySquad.h"
#include "platform/math/Quaternion.h"
#include "platform/input/Input.h"
#include "platform/scene/Node.h"
#include "platform/services/BannerStrip.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Triangle.h"
#include "player/PlayerController.h"
#include "tutorial/TutorialController.h"
#include "ui/BoxUIInfoPet.h"
#include "ui/MultiUI.h"
#include "ui/SafeAreaFitter.h"
#include "ui/ScreenLayout.h"
#include "ui/Setting.h"
#include "ui/TapToFire.h"
#include "ui/UIManager.h"
#include "world/BicycleTrigger.h"

#include <cmath>
#include <cstdio>

namespace game {

namespace {

using platform::Color;
using platform::Node;
using platform::Vector2;
namespace ui = platform::ui;

// Side of the square inventory and healing buttons, in canvas units like the sizes below.
constexpr float CornerButton = 190.0f;
constexpr Vector2 ContextSize{430.0f, 150.0f};
constexpr Vector2 CountdownSize{250.0f, 62.0f};
// The height also feeds the countdown pills' position, so a taller counter pushes them down.
constexpr Vector2 CoinSize{280.0f, 86.0f};
// Used here only to leave a gap for that button when the countdown pills are placed; changing it
// does not resize the button.
constexpr float SettingButton = 130.0f;  // the settings panel's own button, under the coin counter
// The coin counter's canvas sits over the HUD's and under every other screen's.
constexpr int CoinCounterSortOrder = 1;

namespace L = ScreenLayout;

// The HUD's words: bold white with a dark rim, on one line, over the moving world.
ui::Text& Label(platform::Scene& scene, Node* parent, const char* name, std::string text, float size,
                Vector2 anchor, Vector2 box, Vector2 at) {
    ui::Text& label = L::Label(scene, parent, name, std::move(text), size);
    L::At(&label.GetNode(), anchor, box, at);
    // These are defaults: callers recolour or realign the returned label afterwards, as the
    // countdown tag and the coin value do.
    label.bold = true;
    label.color = Color::Rgb(0xffffff);
    label.outlineWidth = 3;
    label.outlineColor = Color::Rgb(0x000000, 0.7f);
    label.wrap = false;
    return label;
}

// A white disc with a play mark: the button plays a video first.
void VideoBadge(platform::Scene& scene, Node* button) {
    Node* badge = L::Disc(scene, button, "Video", 56, {1, 1}, {-14, -14}, Color::Rgb(0xffffff));
    auto& rim = *badge->GetComponent<ui::Image>();
    rim.outlineWidth = 3;
    rim.outlineColor = Color::Rgb(0x1d2433);
    Node* mark = scene.CreateNode("Play", badge);
    mark->AddComponent<ui::RectTransform>().Stretch(18, 15, 13, 15);
    auto& play = mark->AddComponent<ui::Triangle>();
    // The corners are fractions of the mark's box. The tip lies halfway along the far side, so the
    // triangle points right whichever way y runs.
    play.points = {{{0.0f, 0.0f}, {1.0f, 0.5f}, {0.0f, 1.0f}}};
    play.color = Color::Rgb(0xe53935);
}

// Turns a bare node into a tappable plate. The image has to be a raycast target, because it is the
// surface that receives the taps for the button added last.
ui::Button& MakeButton(Node* node, Color color, float radius) {
    auto& image = L::Shape(node, color, radius);
    image.raycastTarget = true;
    image.outlineWidth = 6;
    image.outlineColor = Color::Rgb(0x10131c, 0.85f);
    return node->AddComponent<ui::Button>();
}

// All context buttons are pinned to the same spot at the bottom centre, so two active at once
// would overlap. They start inactive, and ShowButton is what keeps them exclusive.
ui::Button& ContextButton(platform::Scene& scene, Node* parent, const char* name, Color color, const char* text,
                          bool video) {
    Node* node = scene.CreateNode(name, parent);
    // The 40 equals the BannerGap * 2 that Create registers for these buttons; LateUpdate later
    // replaces this height with one measured for the real screen, so the two should change
    // together.
    L::Pinned(node, {0.5f, 0}, ContextSize, {0, platform::services::BannerStrip::Height + 40});
    auto& button = MakeButton(node, color, 75);
    // With a video badge in the corner the text moves 16 units left to make room for it.
    Label(scene, node, "Label", text, 58, {0.5f, 0.5f}, {ContextSize.x - 60, 90}, {video ? -16.0f : 0.0f, 0});
    if (video) VideoBadge(scene, node);
    node->SetActive(false);
    return button;
}

// A gold coin: a rim, a face and a shine.
void CoinIcon(platform::Scene& scene, Node* parent, float size, Vector2 anchor, Vector2 at) {
    // Every part scales with `size`: at 70 the rim is 6.3 wide, the face 39.2 across, and the
    // shine 14 across, set 11.2 left and up from the centre.
    Node* coin = L::Disc(scene, parent, "CoinIcon", size, anchor, at, Color::Rgb(0xf2b51d));
    auto& rim = *coin->GetComponent<ui::Image>();
    rim.outlineWidth = size * 0.09f;
    rim.outlineColor = Color::Rgb(0x9a6408);
    L::Disc(scene, coin, "Face", size * 0.56f, {0.5f, 0.5f}, {0, 0}, Color::Rgb(0xffd75a));
    L::Disc(scene, coin, "Shine", size * 0.2f, {0.5f, 0.5f}, {-size * 0.16f, size * 0.16f}, Color::Rgb(0xfff6c8));
}

// `row` stacks the pills downwards from 0. The first starts at 24 + 86 + 14 + 130 + 16 = 270 units
// below the top, and each further row adds 62 + 10 = 72, giving 342 and 414.
ui::Text& CountdownPill(platform::Scene& scene, Node* parent, const char* name, const char* tag, Color color, int row) {
    Node* node = scene.CreateNode(name, parent);
    // Under the coin counter and the settings button.
    const float top = UIGamePlay::Margin + CoinSize.y + 14 + SettingButton + 16 +
                      static_cast<float>(row) * (CountdownSize.y + 10);
    L::Pinned(node, {1, 1}, CountdownSize, {-UIGamePlay::Margin, -top});
    auto& pill = L::Shape(node, Color::Rgb(0x10131c, 0.72f), CountdownSize.y * 0.5f);
    pill.outlineWidth = 4;
    pill.outlineColor = color;
    auto& badge = Label(scene, node, "Tag", tag, 34, {0, 0.5f}, {96, 50}, {58, 0});
    badge.color = color;
    // The time text sits on the pill's own node rather than on a child. Countdown hides the text's
    // node, and that takes the background and the tag with it; moved to a child, the empty pill
    // would stay on screen.
    auto& text = node->AddComponent<ui::Text>("00:00");
    text.fontSize = 40;
    text.bold = true;
    text.horizontal = ui::TextAlign::End;
    text.color = Color::Rgb(0xffffff);
    text.outlineWidth = 2;
    text.wrap = false;
    node->SetActive(false);
    return text;
}

// Sound is optional: without an audio manager the handlers still do their work, silently.
void Click() {
    if (AudioManager::instance != nullptr) AudioManager::instance->Click();
}

void PlaySound(const std::string& name) {
    if (AudioManager::instance != nullptr) AudioManager::instance->PlayOther(name);
}

// Looked up afresh on each call instead of being stored, so a hero who is replaced or missing is
// noticed. Callers must handle null.
PlayerController* Hero() { return GameController::ins != nullptr ? GameController::ins->player : nullptr; }

PlayerCombat* HeroCombat() {
    PlayerController* hero = Hero();
    return hero != nullptr ? hero->playerCombat : nullptr;
}

// Leaves the button visible and only stops or allows taps; SetShown below hides the whole node.
// Both accept unset buttons, so a HUD without its tree can run the same code.
void SetInteractable(ui::Button* button, bool value) {
    if (button != nullptr) button->interactable = value;
}

void SetShown(ui::Button* button, bool value) {
    if (button != nullptr) button->GetNode().SetActive(value);
}

// A target remembered from the map scene, or none once its node is gone.
template <typename T>
T* Live(T*& target, const platform::NodeRef& ref) {
    // The raw pointer cannot tell that its object was destroyed, so the node reference is asked
    // first. `target` is taken by reference so that the reset reaches the member and later calls
    // see null too.
    if (target != nullptr && !ref) target = nullptr;
    return target;
}

}  // namespace

// --- building -------------------------------------------------------------------------

UIGamePlay& UIGamePlay::Create(platform::Scene& scene, Node* parent, int squadSlots) {
    // The tree is canvas, then the safe-area root, then the widgets. The screen component sits on
    // the root, so hiding the screen switches off the root and leaves its canvas node active.
    Node* canvas = scene.CreateNode("HUD", parent);
    auto& screenCanvas = canvas->AddComponent<ui::Canvas>();
    canvas->AddComponent<MultiUI>().scaler = &screenCanvas;

    Node* root = scene.CreateNode("GamePlay", canvas);
    root->AddComponent<ui::RectTransform>().Stretch();
    root->AddComponent<SafeAreaFitter>();
    auto& hud = root->AddComponent<UIGamePlay>();

    for (int i = 0; i < squadSlots; ++i) {
        BoxUIInfoPet& box = BoxUIInfoPet::Create(scene, root, i);
        auto* rect = box.GetNode().GetComponent<ui::RectTransform>();
        rect->SetAnchors({0, 1}, {0, 1});
        rect->pivot = {0, 1};
        // The anchor and pivot are both the top-left corner, so offsets run right and down. Slots
        // 0, 1 and 2 start at x = 24, 156 and 288.
        rect->SetAnchoredPosition({Margin + static_cast<float>(i) * (BoxWidth + BoxGap), -Margin});
        // The push order is what ties element i to squad slot i; UpdateSquadPet relies on it.
        hud.infoPets.push_back(&box);
    }

    hud.txtTimeDmg = &CountdownPill(scene, root, "TimeDmg", "ATK", Color::Rgb(0xff6b5b), 0);
    hud.txtTimeSpeed = &CountdownPill(scene, root, "TimeSpeed", "SPD", Color::Rgb(0x5bc0ff), 1);
    hud.txtTimeCoin = &CountdownPill(scene, root, "TimeCoin", "x1.5", Color::Rgb(0xffd24a), 2);

    // The two corner buttons stand on the banner strip's upper edge.
    const float cornerY = platform::services::BannerStrip::Height + BannerGap;
    Node* inventory = scene.CreateNode("BtnInventory", root);
    // This height is only a starting value. LateUpdate keeps the x given here and rewrites the y.
    L::Pinned(inventory, {0, 0}, {CornerButton, CornerButton}, {Margin + 16, cornerY});
    hud.btnInventory = &MakeButton(inventory, Color::Rgb(0x8a5a2b), 44);
    // A paw: a pad and four toes.
    Node* paw = scene.CreateNode("Paw", inventory);
    L::Pinned(paw, {0.5f, 1}, {110, 100}, {0, -16});
    L::Disc(scene, paw, "Pad", 58, {0.5f, 0}, {0, 30}, Color::Rgb(0xfff1dc));
    for (int toe = 0; toe < 4; ++toe) {
        // The four toes stand at x = -42, -14, 14 and 42, with the outer two 16 units lower to
        // form an arc.
        const float x = -42.0f + 28.0f * static_cast<float>(toe);
        const float y = (toe == 0 || toe == 3) ? 64.0f : 80.0f;
        L::Disc(scene, paw, "Toe", 26, {0.5f, 0}, {x, y}, Color::Rgb(0xfff1dc));
    }
    Label(scene, inventory, "Label", "Pets", 44, {0.5f, 0}, {CornerButton - 20, 56}, {0, 40});
    UIGamePlay* self = &hud;
    // The handlers keep a plain pointer to the screen. That works because the buttons are built
    // under the same root node that holds it.
    hud.btnInventory->onClick = [self] { self->ShowInventory(); };

    // The healing button gets a wrapper node of its own: BtnHeallingShow switches the wrapper,
    // while the busy state only changes the button inside. The wrapper, not the button, is what
    // gets moved over the banner.
    hud.gHealling = scene.CreateNode("gHealling", root);
    L::Pinned(hud.gHealling, {1, 0}, {CornerButton, CornerButton}, {-Margin - 16, cornerY});
    Node* healing = scene.CreateNode("BtnHealing", hud.gHealling);
    healing->AddComponent<ui::RectTransform>().Stretch();
    hud.btnHealling = &MakeButton(healing, Color::Rgb(0x2e9e5b), 44);
    // A white cross on a disc.
    Node* cross = L::Disc(scene, healing, "Cross", 92, {0.5f, 1}, {0, -66}, Color::Rgb(0x1f7a44));
    for (Vector2 arm : {Vector2{60, 20}, Vector2{20, 60}}) {
        Node* bar = scene.CreateNode("Arm", cross);
        L::Pinned(bar, {0.5f, 0.5f}, arm, {0, 0});
        L::Shape(bar, Color::Rgb(0xffffff), 6);
    }
    Label(scene, healing, "Label", "Heal", 44, {0.5f, 0}, {CornerButton - 20, 56}, {0, 40});
    VideoBadge(scene, healing);
    hud.btnHealling->onClick = [self] { self->Healing(); };
    hud.gHealling->SetActive(false);

    hud.btnFightRare = &ContextButton(scene, root, "BtnFightRare", Color::Rgb(0x9c2fd1), "Fight!", true);
    hud.btnFightRare->onClick = [self] { self->FightBattlRare(); };
    hud.btnFishing = &ContextButton(scene, root, "BtnFishing", Color::Rgb(0x1f7fd1), "Fish", false);
    hud.btnFishing->onClick = [self] { self->Fishing(); };
    hud.btnClaimEgg = &ContextButton(scene, root, "BtnEgg", Color::Rgb(0xd88a12), "Take egg", false);
    hud.btnClaimEgg->onClick = [self] { self->ClaimEgg(); };
    hud.btnBicycle = &ContextButton(scene, root, "BtnDrive", Color::Rgb(0x2e9e5b), "Ride", true);
    hud.btnBicycle->onClick = [self] { self->DriveBicycle(); };
    // LateUpdate uses these pointers without a null check, so anything added here needs a
    // RectTransform and has to live as long as the screen.
    hud.overBanner = {{inventory->GetComponent<ui::RectTransform>(), BannerGap},
                      {hud.gHealling->GetComponent<ui::RectTransform>(), BannerGap}};
    for (ui::Button* context : {hud.btnFightRare, hud.btnFishing, hud.btnClaimEgg, hud.btnBicycle}) {
        // Context buttons keep 40 units above the strip, twice the corner buttons' 20.
        hud.overBanner.push_back({context->GetNode().GetComponent<ui::RectTransform>(), BannerGap * 2});
    }

    // A test of tap positions, off unless someone switches it on.
    Node* tap = scene.CreateNode("TapToFire", root);
    tap->AddComponent<ui::RectTransform>().Stretch();
    // Fully transparent but still a raycast target, so while active it would catch taps across the
    // whole root. The node is therefore switched off below.
    L::Shape(tap, Color{0, 0, 0, 0}, 0).raycastTarget = true;
    auto& tapToFire = tap->AddComponent<TapToFire>();
    tapToFire.rect = scene.CreateNode("rect", tap);
    tapToFire.test = scene.CreateNode("test");
    tapToFire.background = scene.CreateNode("background", tap);
    tap->SetActive(false);

    // Hidden last, once everything is built; ActiveShow brings it up.
    root->SetActive(false);
    return hud;
}

void UIGamePlay::PlaceEggTimer() {
    if (eggTimer == nullptr) return;
    // Under the squad boxes, at the left edge.
    if (auto* rect = eggTimer->GetNode().GetComponent<ui::RectTransform>()) {
        rect->SetAnchors({0, 1}, {0, 1});
        rect->pivot = {0, 1};
        // The offset down is 24 + 168 + 24 = 216 units, which leaves one margin-sized gap under
        // the boxes.
        rect->SetAnchoredPosition({Margin, -(Margin + BoxHeight + 24)});
    }
}

// The counter has a canvas outside the HUD's root, so hiding the play screen does not hide the
// coins. The caller gets the component back, since no HUD field refers to it.
CoinValue& UIGamePlay::CreateCoinCounter(platform::Scene& scene, Node* parent) {
    Node* canvas = scene.CreateNode("CoinCounter", parent);
    auto& screenCanvas = canvas->AddComponent<ui::Canvas>();
    screenCanvas.sortOrder = CoinCounterSortOrder;
    canvas->AddComponent<MultiUI>().scaler = &screenCanvas;
    Node* safe = scene.CreateNode("SafeArea", canvas);
    safe->AddComponent<ui::RectTransform>().Stretch();
    safe->AddComponent<SafeAreaFitter>();

    Node* pill = scene.CreateNode("coinValue", safe);
    L::Pinned(pill, {1, 1}, CoinSize, {-Margin, -Margin});
    auto& back = L::Shape(pill, Color::Rgb(0x10131c, 0.72f), CoinSize.y * 0.5f);
    back.outlineWidth = 4;
    back.outlineColor = Color::Rgb(0xf2b51d);
    CoinIcon(scene, pill, 70, {0, 0.5f}, {46, 0});
    // The value is 280 - 110 = 170 wide, which keeps it off the coin at the left. Its offset of 85
    // + 22 = 107 from the right edge is half that width plus a 22-unit inset.
    auto& text = Label(scene, pill, "Value", "0", 52, {1, 0.5f}, {CoinSize.x - 110, 70}, {-(CoinSize.x - 110) * 0.5f - 22, 0});
    text.horizontal = ui::TextAlign::End;
    text.color = Color::Rgb(0xfff1b8);
    auto& counter = pill->AddComponent<CoinValue>();
    counter.txtValueCoin = &text;
    return counter;
}

// --- showing ----------------------------------------------------------------------------

void UIGamePlay::Start() {
    // Silently: the buttons start as the last context the world sent.
    SetShown(btnFishing, shownButton == ButtonGamePlay::Fishing);
    SetShown(btnFightRare, shownButton == ButtonGamePlay::FightRare);
    SetShown(btnClaimEgg, shownButton == ButtonGamePlay::Egg);
    SetShown(btnBicycle, shownButton == ButtonGamePlay::Drive);
}

float UIGamePlay::BannerRoom(Vector2 screen) const {
    // The banner's canvas scales by width from the reference screen; this screen's
    // canvas may weigh the height in, so the strip is measured in pixels first.
    const float pixels = platform::services::BannerStrip::Height * ui::Canvas::ScaleFor(screen, {1080, 1920}, 0.0f);
    const ui::Canvas* canvas = GetNode().GetComponentInParent<ui::Canvas>();
    const float scale = canvas != nullptr ? canvas->ScaleFactor(screen) : 1.0f;
    return scale > 0.0f ? pixels / scale : pixels;
}

void UIGamePlay::LateUpdate(float) {
    auto* input = GetScene().GetFacility<platform::Input>();
    if (input == nullptr) return;
    const Vector2 screen = input->ScreenSize();
    // The layout runs only when the size differs from the last one handled, so an ordinary frame
    // costs one comparison. A widget added to the list later would wait for the next size change.
    if (screen.x == laidOutFor.x && screen.y == laidOutFor.y) return;
    laidOutFor = screen;
    const float room = BannerRoom(screen);
    for (const OverBanner& widget : overBanner) {
        widget.rect->SetAnchoredPosition({widget.rect->AnchoredPosition().x, room + widget.over});
    }
}

void UIGamePlay::ActiveShow(bool value) {
    // The base class switches the screen first; the refresh below is needed only on opening, so
    // hiding ends here.
    ControlUI::ActiveShow(value);
    if (!value) return;
    if (setting != nullptr) setting->OnShow();
    UpdateSquadPet();
    // The inventory button waits for the inventory tutorial.
    const int book = Prefs::BOOKTUTORIAL();
    // 0 hides the button and 1 shows it. Any other stored value leaves it as it was.
    if (btnInventory != nullptr && (book == 0 || book == 1)) btnInventory->GetNode().SetActive(book == 1);
    // This is a request, not an order: BtnHeallingShow still refuses it while the healing tutorial
    // is unfinished.
    BtnHeallingShow(true);
}

// Call this after any change to the squad, because the boxes hold no link that would update them
// on their own.
void UIGamePlay::UpdateSquadPet() {
    auto* gm = GameManager::ins;
    if (gm == nullptr) return;
    for (size_t i = 0; i < infoPets.size(); ++i) {
        BoxUIInfoPet* box = infoPets[i];
        if (box == nullptr) continue;
        // There may be more boxes than squad entries; a box past the end gets no slot and is
        // hidden, as are locked and empty slots, where idPet is -1.
        const MySquad* slot = i < gm->squadPetUse.size() ? &gm->squadPetUse[i] : nullptr;
        if (slot != nullptr && slot->unlock && slot->idPet != -1) {
            // The cast yields null when the slot's monster is unset or is not a Pet. The box is
            // still shown then, so UpdateInfo has to cope with null.
            box->UpdateInfo(dynamic_cast<Pet*>(slot->monster));
            box->Active(true);
        } else {
            box->Active(false);
        }
    }
}

// The group appears only if the caller wants it and the tutorial is either skipped or past its
// healing step. With no tutorial controller it stays hidden.
void UIGamePlay::BtnHeallingShow(bool value) {
    auto* tutorial = TutorialController::ins;
    const bool allowed =
        tutorial != nullptr && (tutorial->skipTutorial || tutorial->healling.state == TutorialNode::State::End);
    healingShown = allowed && value;
    if (gHealling != nullptr) gHealling->SetActive(healingShown);
}

// --- context ----------------------------------------------------------------------------

void UIGamePlay::ShowButton(ButtonGamePlay gp) {
    PlaySound(NameSound::POP);
    shownButton = gp;
    SetShown(btnFishing, gp == ButtonGamePlay::Fishing);
    SetShown(btnFightRare, gp == ButtonGamePlay::FightRare);
    SetShown(btnClaimEgg, gp == ButtonGamePlay::Egg);
    SetShown(btnBicycle, gp == ButtonGamePlay::Drive);
}

void UIGamePlay::SetFightRare(bool onBattle, BattleArea* battleArea) {
    // Leaving forgets the area even if the caller passes one, and the node reference is set
    // together with the pointer so the two cannot disagree.
    _battleAreaRare = onBattle ? battleArea : nullptr;
    rareRef = _battleAreaRare != nullptr ? &_battleAreaRare->GetNode() : nullptr;
    ShowButton(onBattle ? ButtonGamePlay::FightRare : ButtonGamePlay::None);
}

void UIGamePlay::SetFishing(PointFishing* pointFish, LandControl* landF) {
    pointFishing = pointFish;
    fishingRef = pointFish != nullptr ? &pointFish->GetNode() : nullptr;
    // The land, not the point, decides whether the button shows. Its data reaches the fishing
    // screen before the button appears, so a tap cannot open the screen without it.
    if (landF != nullptr) {
        if (UIManager::ins != nullptr && UIManager::ins->fishing != nullptr) UIManager::ins->fishing->SetFishingData(landF);
        ShowButton(ButtonGamePlay::Fishing);
    } else {
        ShowButton(ButtonGamePlay::None);
    }
}

void UIGamePlay::SetEgg(Egg* egg) {
    if (egg == nullptr) {
        ShowButton(ButtonGamePlay::None);
        return;
    }
    // The slot holds one egg. While it is taken, the new egg shows its own popup and is not
    // remembered, and the context button stays as it was.
    if (eggTimer != nullptr && eggTimer->hasEgg) {
        egg->ShowPopCanvas();
        return;
    }
    eggTrigger = egg;
    eggRef = &egg->GetNode();
    ShowButton(ButtonGamePlay::Egg);
}

// Null means the hero left: the bicycle is forgotten and the button hidden in one call.
void UIGamePlay::SetBycycle(BicycleTrigger* bicycle) {
    bicycleTrigger = bicycle;
    bicycleRef = bicycle != nullptr ? &bicycle->GetNode() : nullptr;
    ShowButton(bicycle != nullptr ? ButtonGamePlay::Drive : ButtonGamePlay::None);
}

// Handlers read their targets through these getters instead of the raw fields, since the map scene
// may have removed the object after the world reported it.
BattleArea* UIGamePlay::RareArea() { return Live(_battleAreaRare, rareRef); }
Egg* UIGamePlay::EggTrigger() { return Live(eggTrigger, eggRef); }
BicycleTrigger* UIGamePlay::Bicycle() { return Live(bicycleTrigger, bicycleRef); }
PointFishing* UIGamePlay::FishingPoint() { return Live(pointFishing, fishingRef); }

// --- buttons ----------------------------------------------------------------------------

void UIGamePlay::ShowInventory() {
    // Until the inventory screen exists there is nothing to open, and the game
    // state must not be left waiting for a screen that never comes.
    if (UIManager::ins == nullptr || UIManager::ins->inventory == nullptr) return;
    PlaySound(NameSound::paperpageturn);
    if (GameController::ins != nullptr) GameController::ins->SetGameState(GameState::UIShow);
    UIManager::ins->ShowUI(MenuUI::Inventory);
}

void UIGamePlay::Healing() {
    // The hero is looked up inside the callback, after the video, rather than before it. An
    // unfinished video changes nothing.
    ads.Rewarded([](bool earned) {
        if (!earned) return;
        if (PlayerCombat* combat = HeroCombat()) combat->OnHealthArea();
    });
}

void UIGamePlay::FightBattlRare() {
    BattleArea* area = RareArea();
    if (area == nullptr) return;
    Click();
    // The reference is copied into the callback, so the fight goes to the area that was offered
    // even if the hero has since walked to another and the member has changed.
    platform::NodeRef ref = &area->GetNode();
    ads.Rewarded([this, ref](bool earned) {
        if (!earned) return;
        // The video took time: the map may have changed under it.
        platform::Node* node = ref.Get();
        BattleArea* fought = node != nullptr ? node->GetComponent<BattleArea>() : nullptr;
        PlayerCombat* combat = HeroCombat();
        if (fought == nullptr || combat == nullptr) return;
        // The area is given its fighter before FightRare starts the battle with it.
        fought->playerCombat = combat;
        combat->FightRare(fought);
        _battleAreaRare = nullptr;
        rareRef = {};
        ShowButton(ButtonGamePlay::None);
    });
}

void UIGamePlay::DriveBicycle() {
    // Unlike the rare fight, the bicycle is looked up when the reward arrives, so the one
    // remembered at that moment is ridden. If it is gone by then, nothing happens.
    ads.Rewarded([this](bool earned) {
        if (!earned) return;
        BicycleTrigger* bicycle = Bicycle();
        if (bicycle == nullptr) return;
        bicycle->Drive();
        Click();
        ShowButton(ButtonGamePlay::None);
    });
}

void UIGamePlay::ClaimEgg() {
    Egg* egg = EggTrigger();
    if (egg == nullptr || eggTimer == nullptr) return;
    Click();
    // The slot is handed the egg before Claim runs, so it reads the egg in its unclaimed state.
    eggTimer->SetDataEgg(*egg);
    egg->Claim();
    // Forgetting the egg makes a second tap stop at the check above instead of claiming it twice.
    eggTrigger = nullptr;
    eggRef = {};
    ShowButton(ButtonGamePlay::None);
}

void UIGamePlay::Fishing() {
    Click();
    // The game state changes before the fishing screen opens, the same order ShowInventory uses.
    if (GameController::ins != nullptr) GameController::ins->SetGameState(GameState::UIShow);
    ShowButton(ButtonGamePlay::None);
    if (UIManager::ins != nullptr) UIManager::ins->ShowFishing();
    if (PlayerController* hero = Hero()) hero->SetStatus(PlayerStatus::Fishing);
    // The point is fetched last and may be absent: the steps above do not depend on it.
    if (PointFishing* point = FishingPoint()) point->StartFishing();
}

// --- busy and free ----------------------------------------------------------------------

void UIGamePlay::ButtonOnPlayerBusy() {
    busy = true;
    SetInteractable(btnInventory, false);
    SetInteractable(btnHealling, false);
    if (eggTimer != nullptr && eggTimer->canvasGroup != nullptr) {
        eggTimer->canvasGroup->alpha = 0.5f;
        eggTimer->canvasGroup->interactable = false;
        // With raycasts unblocked as well, taps pass through the faded slot to whatever lies
        // behind it.
        eggTimer->canvasGroup->blocksRaycasts = false;
    }
    for (BoxUIInfoPet* box : infoPets) {
        if (box != nullptr) SetInteractable(box->btnEvolve, false);
    }
}

// The exact reverse of ButtonOnPlayerBusy. It sets fixed values rather than restoring saved ones,
// so calling it twice, or without a busy call before, does no harm.
void UIGamePlay::ButtonOnPlayerFreeTime() {
    busy = false;
    SetInteractable(btnInventory, true);
    SetInteractable(btnHealling, true);
    if (eggTimer != nullptr && eggTimer->canvasGroup != nullptr) {
        eggTimer->canvasGroup->alpha = 1.0f;
        eggTimer->canvasGroup->interactable = true;
        eggTimer->canvasGroup->blocksRaycasts = true;
    }
    for (BoxUIInfoPet* box : infoPets) {
        if (box != nullptr) SetInteractable(box->btnEvolve, true);
    }
}

// --- countdowns -------------------------------------------------------------------------

std::string UIGamePlay::TimeText(float t) {
    // NaN and infinity are caught before the cast, because converting them to an integer is
    // undefined in C++. They and negative times count as 0.
    const long whole = std::isfinite(t) && t > 0.0f ? static_cast<long>(std::floor(t)) : 0;
    char text[16];
    // 125.9 becomes 125 whole seconds, then 125 / 60 = 2 and 125 % 60 = 5, giving "02:05". Minutes
    // wrap at 100, so 6000 seconds reads "00:00" and the text stays five characters long.
    std::snprintf(text, sizeof text, "%02ld:%02ld", (whole / 60) % 100, whole % 60);
    return text;
}

void UIGamePlay::Countdown(ui::Text* text, float t) {
    if (text == nullptr) return;
    text->text = TimeText(t);
    // Visibility follows the raw time, not the text: at 0.4 seconds the pill still shows "00:00",
    // and it disappears at exactly 0.
    text->GetNode().SetActive(t > 0.0f);
}

// This and the two methods below keep no clock. The sender repeats the call as time runs down and
// must send 0 at the end, or the pill stays up with its last value.
void UIGamePlay::TimeDmg(float t) {
    timeDmg = t;
    Countdown(txtTimeDmg, t);
}

void UIGamePlay::TimeSpeed(float t) {
    timeSpeed = t;
    Countdown(txtTimeSpeed, t);
}

void UIGamePlay::TimeCoin(float t) {
    timeCoin = t;
    Countdown(txtTimeCoin, t);
}

}  // namespace game
