#pragma once

#include "platform/render/Color.h"
#include "ui/ControlUI.h"
#include "ui/ScreenAds.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class Node;
class Scene;
namespace ui {
class ModelView;
class RectTransform;
}
}  // namespace platform

namespace game {

class MapGroupUI;

// The map screen a teleport gate opens: one panel per world map, lit where the
// hero may go, with his own map marked; tapping a map takes him there. The ocean
// plays and the low fishing camera looks at the island while it is up.
class UIChoiceMap : public ControlUI {
public:
    UIChoiceMap() { menuUI = MenuUI::ChoiceMap; }

    std::vector<MapGroupUI*> mapGroupUi;  // element k is world map k (GameManager::mapData[k])
    // The species caught by fishing, listed under the maps. The fishing screens fill
    // it: `fishingGroup` is the container their group is built in, and the two calls
    // are its Init and UpdateInfo.
    platform::Node* fishingGroup = nullptr;
    std::function<void()> fishingGroupInit;
    std::function<void()> fishingGroupUpdateInfo;
    // Puts the hero's fishing rod away, should he hold one (the fishing screens set it).
    std::function<void()> viewNotFishing;
    platform::Color darkMap = platform::Color::Rgb(0x3a3f52);   // a map out of reach
    platform::Color whiteMap = platform::Color::Rgb(0xffffff);  // a map in reach
    platform::Node* isLand = nullptr;  // the island the camera shows behind the screen
    ScreenAds ads;
    platform::ui::RectTransform* mapList = nullptr;  // the scrolling list of panels

    // Builds the screen under `parent`, one panel per map of the game manager, each
    // picture drawn from the scene file "<sceneFolder>/Map<n>.json"; hidden.
    static UIChoiceMap& Create(platform::Scene& scene, platform::Node* parent, const std::string& sceneFolder);

    // Makes every panel's species boxes; once a game, when the records are loaded.
    void Init();
    void ActiveShow(bool value) override;

private:
    // The pictures are read from the scene files the first time the screen shows,
    // not while the game starts: a dozen map files cost the first frame too much.
    struct PictureToDraw {
        platform::ui::ModelView* view;
        std::string sceneFile;
    };
    std::vector<PictureToDraw> picturesToDraw;
};

}  // namespace game
