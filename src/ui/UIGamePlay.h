#pragma once

#include "activities/Egg.h"
#include "activities/EggTimer.h"
#include "platform/math/Vector2.h"
#include "platform/render/Color.h"
#include "platform/scene/Scene.h"
#include "ui/ButtonGamePlay.h"
#include "ui/ControlUI.h"
#include "ui/ScreenAds.h"

#include <string>
#include <vector>

namespace platform {
class Node;
namespace ui {
class Button;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace platform

namespace game {

class BattleArea;
class BicycleTrigger;
class BoxUIInfoPet;
class CoinValue;
class Egg;
class EggTimer;
class LandControl;
class PointFishing;
class Setting;

// The play screen over the world: the squad boxes along the top, the coin counter
// and the bonus countdowns at the top right, the inventory and healing buttons in
// the bottom corners and, between them, the one context button for what the hero
// stands at. The middle stays clear for the hero and his battles, and a strip at
// the very bottom is left for a banner. Every widget may be unset (a HUD built
// without its tree in a test).
class UIGamePlay : public ControlUI {
public:
    // Layout, in canvas units of the 1080 × 1920 reference screen.
    static constexpr float Margin = 24.0f;
    static constexpr float BoxWidth = 124.0f;
    static constexpr float BoxHeight = 168.0f;
    static constexpr float BoxGap = 8.0f;
    static constexpr float BannerGap = 20.0f;  // between the banner strip and the buttons over it

    UIGamePlay() { menuUI = MenuUI::GamePlay; }

    std::vector<BoxUIInfoPet*> infoPets;  // element i shows squad slot i
    EggTimer* eggTimer = nullptr;
    Setting* setting = nullptr;  // the settings panel and its button
    // Frames of the squad boxes: 0 normal, 1 rare, 2 evolved and rare, 3 evolved.
    std::vector<platform::Color> borderBoxPet{platform::Color::Rgb(0xd9dee8), platform::Color::Rgb(0x3d8bff),
                                              platform::Color::Rgb(0xff7a1a), platform::Color::Rgb(0xffc400)};
    // Frames of the overhead displays, entry 0 normal, 1 rare, 2 evolved: health
    // bars, pet level badges and wild monster level badges.
    std::vector<platform::Color> borderHealth{platform::Color::Rgb(0x2b2b33), platform::Color::Rgb(0x3d8bff),
                                              platform::Color::Rgb(0xffb300)};
    std::vector<platform::Color> borderLevel{platform::Color::Rgb(0x4caf50), platform::Color::Rgb(0x3d8bff),
                                             platform::Color::Rgb(0xffb300)};
    std::vector<platform::Color> borderLevelEnemy{platform::Color::Rgb(0xe53935), platform::Color::Rgb(0x8e24aa),
                                                  platform::Color::Rgb(0xffb300)};
    platform::ui::Button* btnFightRare = nullptr;
    platform::ui::Button* btnFishing = nullptr;
    platform::ui::Button* btnClaimEgg = nullptr;
    platform::ui::Button* btnBicycle = nullptr;
    platform::ui::Button* btnInventory = nullptr;
    platform::ui::Button* btnHealling = nullptr;
    platform::Node* gHealling = nullptr;     // holds the healing button; shown and hidden whole
    platform::Node* btnUnlockLand = nullptr;
    // What the hero stands at. They live in the map scene: each is checked on use
    // and forgotten once its node is gone.
    BattleArea* _battleAreaRare = nullptr;
    Egg* eggTrigger = nullptr;
    PointFishing* pointFishing = nullptr;
    BicycleTrigger* bicycleTrigger = nullptr;
    platform::ui::Text* txtTimeSpeed = nullptr;
    platform::ui::Text* txtTimeDmg = nullptr;
    platform::ui::Text* txtTimeCoin = nullptr;

    ButtonGamePlay shownButton = ButtonGamePlay::None;
    bool busy = false;          // the busy state of the HUD's buttons
    bool healingShown = false;  // the healing button group is up
    float timeCoin = 0.0f;      // last countdown values sent, seconds
    float timeSpeed = 0.0f;
    float timeDmg = 0.0f;
    ScreenAds ads;  // the videos of the healing, rare-fight and bicycle buttons

    // Builds the screen with one box per squad slot under `parent` (a screen
    // canvas of its own), hidden until shown.
    static UIGamePlay& Create(platform::Scene& scene, platform::Node* parent, int squadSlots);
    // The coin counter with its coin, on a canvas of its own over the screens.
    static CoinValue& CreateCoinCounter(platform::Scene& scene, platform::Node* parent);
    // Puts the egg slot (built by the eggs) in its place under the squad boxes.
    void PlaceEggTimer();

    void Start() override;
    void ActiveShow(bool value) override;
    // Keeps the bottom buttons over the banner strip as the window changes.
    void LateUpdate(float dt) override;
    // The banner strip's height in this screen's canvas units, for a screen of
    // `screen` pixels.
    float BannerRoom(platform::Vector2 screen) const;

    // --- told by the world ---
    // The hero entered (true) or left (false) an area holding a rare monster.
    void SetFightRare(bool onBattle, BattleArea* battleArea);
    void SetFishing(PointFishing* pointFish, LandControl* landF);
    void SetEgg(Egg* egg);
    void SetBycycle(BicycleTrigger* bicycle);
    void ShowButton(ButtonGamePlay gp);
    void UpdateSquadPet();
    void BtnHeallingShow(bool value);
    void TimeDmg(float t);
    void TimeSpeed(float t);
    void TimeCoin(float t);
    void ButtonOnPlayerBusy();
    void ButtonOnPlayerFreeTime();

    // --- the buttons ---
    void ShowInventory();
    void Healing();
    void FightBattlRare();
    void DriveBicycle();
    void ClaimEgg();
    void Fishing();

    // t seconds as "mm:ss": whole seconds, fractions dropped, no hours.
    static std::string TimeText(float t);

private:
    void Countdown(platform::ui::Text* text, float t);
    BattleArea* RareArea();
    Egg* EggTrigger();
    BicycleTrigger* Bicycle();
    PointFishing* FishingPoint();

    platform::NodeRef rareRef, eggRef, fishingRef, bicycleRef;
    // The widgets that stand on the banner strip, each with its height over it.
    struct OverBanner {
        platform::ui::RectTransform* rect;
        float over;
    };
    std::vector<OverBanner> overBanner;
    platform::Vector2 laidOutFor;  // the screen the bottom row was last placed for
};

}  // namespace game
