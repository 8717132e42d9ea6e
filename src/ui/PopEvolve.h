#pragma once

#include "platform/render/Color.h"
#include "ui/ControlUI.h"

#include <array>

namespace platform {
class Node;
class Scene;
namespace ui {
class Image;
class ModelView;
class Text;
}  // namespace ui
}  // namespace platform

namespace game {

class DataMyCollection;

// The evolve popup: a squad pet's level, health and attack now and after evolving,
// its two forms side by side, and a confirm that costs a rewarded video.
class PopEvolve : public ControlUI {
public:
    PopEvolve() { menuPopup = MenuPopup::Evolve; }

    platform::Node* bg = nullptr;  // the panel, scaled by the opening animation
    platform::ui::Text* textLevel = nullptr;
    std::array<platform::Color, 2> star{platform::Color::Rgb(0xc9cede), platform::Color::Rgb(0xffc629)};  // normal, rare
    platform::ui::Image* starRare = nullptr;
    platform::ui::ModelView* normal = nullptr;  // the first form
    platform::ui::ModelView* evolve = nullptr;  // the second form
    platform::ui::Text* heartNormal = nullptr;
    platform::ui::Text* attackNormal = nullptr;
    platform::ui::Text* heartEvolve = nullptr;
    platform::ui::Text* attackEvole = nullptr;
    int infoPet = 0;  // the squad slot of the pet being evolved

    // Builds the popup's widgets under `parent`, hidden until it is shown. The
    // confirm is "BtnEvolveVideo", the close "BtnClose".
    static PopEvolve& Create(platform::Scene& scene, platform::Node* parent);

    // What the evolve button of a squad box does: opens this popup for the pet of
    // slot `indexSquad` when it may evolve. The tutorial's overlay previews with
    // one level more (`tutorialPreview`). False when nothing opened.
    bool ShowEvolve(int indexSquad, bool tutorialPreview = false);
    // Fills the numbers and forms for `record` of slot `indexSquad`.
    void SetInfo(const DataMyCollection& record, int indexSquad, bool tutorialPreview = false);

    void ActiveShow(bool value) override;
    // The confirm: after an earned video the pet evolves on the evolution screen.
    void Evolve();
    // Switches the popup off by itself, without the popup manager.
    void Hide();

    static constexpr float PopSeconds = 0.3f;
    static constexpr float SettleSeconds = 0.1f;

private:
    DataMyCollection* Record() const;
};

}  // namespace game
