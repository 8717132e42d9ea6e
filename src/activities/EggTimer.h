#pragma once

#include "data/AreaData.h"
#include "platform/scene/Behaviour.h"

#include <string>

namespace platform {
class Node;
class Scene;
class WallClock;
namespace ui {
class CanvasGroup;
class Image;
class ModelView;
class Text;
}  // namespace ui
}  // namespace platform

namespace game {

class Egg;

// The HUD's egg slot: the one egg the hero carries, counting down to the moment it
// can be opened. The countdown runs on game time while the game runs; a fresh start
// also takes off the time the game was closed, read from the device's calendar
// clock. Widgets: the slot is tapped through "BtnOpenEgg", the video through
// "BtnOpenNow".
class EggTimer : public platform::Behaviour {
public:
    static constexpr float TimeFirstEgg = 60.0f;   // seconds the very first egg waits
    static constexpr float TimeLaterEgg = 300.0f;  // seconds every later egg waits
    static constexpr float TimeNoRecord = 100.0f;  // seconds left when there is no egg record

    AreaData eggData;                                  // the carried egg's table
    platform::ui::CanvasGroup* canvasGroup = nullptr;  // dimmed by the HUD while the hero is busy
    int idEgg = 0;          // the egg model the opening popup shows
    bool hasEgg = false;    // an egg is carried
    bool canOpen = false;   // the countdown has ended
    bool coolDown = false;  // the countdown is running
    float timeClaim = 0.0f;  // seconds left

    // Builds the slot's widgets under `parent` (a node below a screen canvas).
    static EggTimer& Create(platform::Scene& scene, platform::Node* parent);

    // Once per game start: the egg record, less the time the game was away. Later
    // calls do nothing.
    void OnStart();
    // Every frame, whichever screen is up.
    void CoolDownEgg();
    // Puts a claimed egg into the slot.
    void SetDataEgg(const Egg& egg);
    // The tap on the slot: hatches a ready egg.
    void OpenEgg();
    // The open-now button: hatches a waiting egg after a rewarded video.
    void OpenEggNow();
    // Writes the egg record (not before OnStart).
    void SaveEgg();
    // Stores now as the moment the game went away ("TimeEgg"); the next start counts
    // the egg's time away from it. Not before OnStart, whose time away would be lost.
    void SaveTimeEgg();
    // Deletes the egg record and the claim counter (maintenance; no game path calls it).
    void DeleteData();

    // The countdown as the slot shows it, "hh:mm:ss".
    static std::string FormatTime(float seconds);
    const std::string& TimeText() const;
    bool ArrowShown() const;
    bool TimerBarShown() const;
    bool AdsOpenShown() const;

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }

private:
    const platform::WallClock& Wall() const;
    void RefreshText();
    void Hatch(int eggModel);
    // Seconds the game was away since "TimeEgg", never below 0.
    double SecondsAway() const;

    platform::ui::Text* txtTimeEgg = nullptr;
    platform::Node* arrow = nullptr;
    platform::Node* timerBar = nullptr;
    platform::ui::Image* timerFill = nullptr;
    platform::Node* btnAdsOpen = nullptr;
    platform::ui::ModelView* eggIcon = nullptr;
    const std::string firstEgg = "firstEgg";
    // OnStart has run. Until then the slot holds nothing it read, so it neither
    // saves (that would write an empty slot over the player's egg) nor starts twice
    // (that would take the time away off twice).
    bool started = false;
};

}  // namespace game
