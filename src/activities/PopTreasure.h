#pragma once

#include "core/GameEvent.h"
#include "ui/ControlUI.h"
#include "ui/ScreenAds.h"

namespace platform {
class Node;
class Scene;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace platform

namespace game {

class TreasureBox;

// The treasure popup: the box turning in its frame and the one bonus it holds —
// coins × 1.5 for 300 s, the pets' attack raised for 180 s, or double speed for
// 180 s — claimed for a rewarded video or given up. The bonuses belong to the
// systems that own the numbers; the popup only announces the claim.
class PopTreasure : public ControlUI {
public:
    PopTreasure() { menuPopup = MenuPopup::Treasure; }

    static inline GameEvent<> OnClaimTreasureBoxCoin;
    static inline GameEvent<> OnClaimTreasureBoxSpeed;
    static inline GameEvent<> OnClaimTreasureBoxDmg;

    platform::Node* bg = nullptr;  // the panel, scaled in
    platform::ui::Text* txtCoin = nullptr;
    platform::ui::Image* imgCoin = nullptr;
    platform::ui::Text* txtDmg = nullptr;
    platform::ui::Image* imgDmg = nullptr;
    platform::ui::Text* txtSpeed = nullptr;
    platform::ui::Image* imgSpeed = nullptr;
    TreasureBox* treasureBox = nullptr;  // set by the hero when he opens one
    ScreenAds ads;

    // Builds the popup's widgets under `parent`, hidden until it is shown.
    static PopTreasure& Create(platform::Scene& scene, platform::Node* parent);

    void ActiveShow(bool value) override;
    // "BtnClaim": the bonus for a rewarded video.
    void Claim();
    // What the video's end brings: with the reward, the box's coins and the bonus.
    void OnClaimRewarded(bool rewarded);
    // "BtnLoseIt", and the end of a claim.
    void LoseIt();

    int RanTreasure() const { return ranTreasure; }
    int TotalCoin() const { return _totalCoin; }

private:
    int _totalCoin = 0;  // coins of the claim's coin fall: what the box's battle dropped
    int ranTreasure = 0;  // 0 coin, 1 damage, 2 speed
};

}  // namespace game
