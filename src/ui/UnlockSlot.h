#pragma once

#include "platform/scene/Behaviour.h"
#include "ui/ScreenAds.h"

#include <functional>

namespace platform {
class Node;
class Scene;
namespace ui {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace platform

namespace game {

// The panel that opens a locked squad slot: it says how many slots are open now
// and how many after, and offers a rewarded video (always) and, for a slot opened
// by level, the coin price. It slides in from the left and leaves to the right.
//
// A locked squad box calls Show with its slot and, as `boxUnlock`, what the box
// itself must change once the slot is open (its lock view off, its empty look
// on); the slot's record is opened and saved here through OpenSlot, which a box
// may also call itself.
class UnlockSlot : public platform::Behaviour {
public:
    platform::ui::Text* txtCurrent = nullptr;   // open slots now
    platform::ui::Text* txtIncrease = nullptr;  // open slots after
    platform::ui::Text* txtPrice = nullptr;
    int price = 0;                               // coins for the slot being opened
    platform::ui::CanvasGroup* cv = nullptr;
    int boxSelect = -1;                          // the squad slot being opened
    std::function<void()> boxSelectUnlock;       // that slot's box: show it open and empty
    platform::ui::RectTransform* rectBg = nullptr;
    platform::ui::RectTransform* videoButton = nullptr;
    platform::ui::RectTransform* coinButton = nullptr;
    bool canHide = false;  // only once the opening slide has finished
    ScreenAds ads;

    static constexpr float SlideTime = 0.3f;    // seconds
    static constexpr float SlideOffset = 900.0f;  // canvas units beside the shown place

    // Builds the panel under `parent`, switched off.
    static UnlockSlot& Create(platform::Scene& scene, platform::Node* parent);

    void Show(int idSquad, std::function<void()> boxUnlock = {});
    void Hide();
    void AddSlotVideo();
    void AddSlotCoin();
    void Active(bool value);

    // Opens squad slot `idSquad` empty and saves the squad, so the slot survives a
    // restart even with no monster put in it.
    static void OpenSlot(int idSquad);

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }

private:
    bool SelectedOpen() const;
    void UnlockSelected();
};

}  // namespace game
