/*
 * Builds the map screen and refreshes it when it opens. Create makes one panel per map record and
 * notes the scene file of its picture, Init prepares the panels, and ActiveShow places the island,
 * reads the noted pictures once, scrolls to the hero's map and lights the panels in reach. Element
 * k of mapGroupUi, record k of mapData and map number k + 1 are the same map throughout, so the
 * panels must keep their order. The game manager and its map records must exist before Create, the
 * one place where panels are made.
 */
#include "ui/UIChoiceMap.h"

#include "audio/AudioManager.h"
#include "audio/NameSound.h"
#include "core/GameController.h"
#include "core/GameManager.h"
#include "platform/render/Model.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "player/PlayerController.h"
#include "ui/BoxMonsterMap.h"
#include "ui/MapGroupUI.h"
#include "ui/MapPicture.h"
#include "ui/ScreenLayout.h"
#include "ui/UILoadScene.h"
#include "ui/UIManager.h"

#include <algorithm>

namespace game {

namespace {

using platform::Color;
using platform::Node;
using platform::Vector2;
namespace ui = platform::ui;

// Over the HUD, the joystick and the coin counter, level with the revive screen
// (the two are never up together).
constexpr int SortOrder = 2;

// Height and gap make the step from one panel to the next, 430 + 24 = 454 units. Create places the
// panels by it and ActiveShow scrolls by it, so both must use the same sum.
constexpr float PanelHeight = 430.0f;
constexpr float PanelGap = 24.0f;
constexpr float PanelsTop = 220.0f;
constexpr float FishingHeight = 200.0f;
// Panels a phone shows at once at the least, for scrolling the hero's map into view.
constexpr int PanelsInView = 3;
constexpr float BoxSize = 118.0f;
constexpr int BoxesPerRow = 4;

namespace L = ScreenLayout;


// The group whose species a map's panel lists: that of the first species its
// battle areas name, the map's home group.
GroupMap HomeGroup(const GameManager& gm, size_t map) {
    // The index counts from 0, unlike the map numbers; one past the records gives None.
    if (map >= gm.mapData.size()) return GroupMap::None;
    for (const TileMapData& land : gm.mapData[map].tileMapDatas) {
        for (const AreaData& area : land.areaDatas) {
            if (!area.idMonster) continue;
            for (int id : *area.idMonster) {
                // An id without a monster record is passed over and the search goes on; the first
                // id that has one decides the group for the whole map.
                if (id >= 0 && static_cast<size_t>(id) < gm.monsterDatas.size()) {
                    return gm.monsterDatas[static_cast<size_t>(id)].owenByMap;
                }
            }
        }
    }
    return GroupMap::None;
}

// Makes one panel at a distance of top below the upper edge of the list. The group is not known
// here: Create sets groupMap afterwards, and the boxes wait for Init.
MapGroupUI& MapPanel(platform::Scene& scene, Node* parent, int idMap, const std::string& title, float top) {
    const std::string name = "BtnMap" + std::to_string(idMap);
    Node* node = scene.CreateNode(name, parent);
    L::Pinned(node, {0.5f, 1}, {1000, PanelHeight}, {0, -top});
    auto& background = node->AddComponent<ui::Image>();
    background.color = Color::Rgb(0x1d3557, 0.92f);
    background.cornerRadius = 40;
    background.outlineWidth = 5;
    background.outlineColor = Color::Rgb(0x8ecae6);
    auto& panel = node->AddComponent<MapGroupUI>();
    panel.idMap = idMap;
    panel.btnSelect = &node->AddComponent<ui::Button>();
    // The click handler runs long after this call, so it holds the panel's address rather than a
    // local reference. Button and panel sit on the same node.
    MapGroupUI* self = &panel;
    panel.btnSelect->onClick = [self] { self->SelectMap(); };

    auto& heading = L::PinnedLabel(scene, node, "Name", title, 54, {0, 1}, {420, 70}, {40, -24});
    heading.bold = true;
    heading.horizontal = ui::TextAlign::Start;
    heading.outlineWidth = 2;

    // The picture: the map's lands from above, in a frame of sea.
    Node* frame = scene.CreateNode("Frame", node);
    L::Pinned(frame, {0, 0}, {420, 310}, {30, 30});
    L::Shape(frame, Color::Rgb(0x3d9be9), 28);
    Node* picture = scene.CreateNode("imgMap", frame);
    // An inset of 10 on each side leaves 400 by 290 for the picture inside the 420 by 310 frame;
    // the rim that stays visible is the sea colour.
    picture->AddComponent<ui::RectTransform>().Stretch(10, 10, 10, 10);
    auto& view = picture->AddComponent<ui::ModelView>();
    view.rotation = {90.0f, 0.0f, 0.0f};  // straight down, north up
    view.zoom = 1.25f;
    panel.imgMap = &view;

    // "The hero is here": a pin in the middle of his map.
    panel.imgPoint = scene.CreateNode("imgPoint", frame);
    L::Pinned(panel.imgPoint, {0.5f, 0.5f}, {220, 220}, {});
    auto& pin = L::Shape(panel.imgPoint, Color::Rgb(0xe63946), 110);
    pin.outlineWidth = 14;
    pin.outlineColor = Color::Rgb(0xffffff);
    auto& here = L::PinnedLabel(scene, panel.imgPoint, "Label", "HERE", 60, {0.5f, 0.5f}, {200, 90}, {});
    here.bold = true;

    panel.imgHoiCham = scene.CreateNode("imgHoiCham", frame);
    L::Pinned(panel.imgHoiCham, {0.5f, 0.5f}, {170, 170}, {});
    L::Shape(panel.imgHoiCham, Color::Rgb(0x11131a, 0.85f), 85);
    auto& mark = L::PinnedLabel(scene, panel.imgHoiCham, "Label", "?", 130, {0.5f, 0.5f}, {170, 170}, {});
    mark.bold = true;
    mark.color = Color::Rgb(0xffd166);

    Node* arrow = scene.CreateNode("imgGo", frame);
    panel.imgGo = &L::Pinned(arrow, {0.5f, 0.5f}, {130, 110}, {0, 80});
    auto& go = arrow->AddComponent<ui::Text>("\u25BC");
    go.fontSize = 110;
    go.color = Color::Rgb(0xffd166);
    go.outlineWidth = 5;

    // The species of the map's group, four to a row.
    Node* boxes = scene.CreateNode("Species", node);
    // With boxes of 118 and a space of 12 the step is 130, so this area is 4 * 130 = 520 wide and
    // 2 * 130 = 260 high: room for two rows, or eight species.
    L::Pinned(boxes, {1, 1}, {BoxesPerRow * (BoxSize + 12), 2 * (BoxSize + 12)}, {-30, -120});
    panel.parent = boxes;
    panel.boxPetPrefab = BoxMonsterMap::Prefab(Color::Rgb(0xe9eef7), BoxSize);
    panel.boxStep = {BoxSize + 12, BoxSize + 12};
    panel.boxesPerRow = BoxesPerRow;
    return panel;
}

// The island behind the screen: a ring of sand and a palm in the sea.
Node* Island(platform::Scene& scene) {
    // Made without a parent, so it stands in the world and not on the screen's canvas. Hiding the
    // screen's node does not hide it, which is why ActiveShow switches it separately.
    Node* node = scene.CreateNode("isLand");
    auto& model = node->AddComponent<platform::Model>();
    using platform::ModelPart;
    using platform::PrimitiveShape;
    model.parts = {
        ModelPart{PrimitiveShape::Cylinder, {0, -0.9f, 0}, {}, {60, 0.2f, 60}, Color::Rgb(0x2f86d6)},
        ModelPart{PrimitiveShape::Cylinder, {0, -0.7f, 0}, {}, {9, 0.6f, 9}, Color::Rgb(0xf2d59b)},
        ModelPart{PrimitiveShape::Cylinder, {1.5f, 1.0f, 1.5f}, {0, 0, 12}, {0.35f, 3.2f, 0.35f}, Color::Rgb(0x8d6e4a)},
        ModelPart{PrimitiveShape::Sphere, {1.9f, 2.7f, 1.5f}, {}, {2.6f, 0.7f, 2.6f}, Color::Rgb(0x3fa34d)},
    };
    model.castShadow = false;
    node->SetActive(false);
    return node;
}

}  // namespace

UIChoiceMap& UIChoiceMap::Create(platform::Scene& scene, Node* parent, const std::string& sceneFolder) {
    Node* root = scene.CreateNode("ChoiceMap", parent);
    root->AddComponent<ui::Canvas>().sortOrder = SortOrder;
    auto& screen = root->AddComponent<UIChoiceMap>();

    // Ocean blue over the world; it also takes every tap that misses a map.
    L::Backdrop(scene, root, "Backdrop", Color::Rgb(0x0b2545, 0.55f));

    auto& title = L::PinnedLabel(scene, root, "Title", "Where to?", 84, {0.5f, 1}, {900, 120}, {0, -80});
    title.bold = true;
    title.outlineWidth = 4;

    // The maps in a list that scrolls, under the title and above the fishing group.
    Node* viewport = scene.CreateNode("Maps", root);
    auto& viewRect = viewport->AddComponent<ui::RectTransform>();
    // The lower inset of 220 meets the top of the fishing group, which is 200 high and starts 20
    // above the edge.
    viewRect.Stretch(0, FishingHeight + 20, 0, PanelsTop);
    viewport->AddComponent<ui::RectMask>();
    // Fully transparent, yet it still receives touches, so a drag that starts in a gap between
    // panels scrolls the list instead of landing on the backdrop.
    auto& catcher = viewport->AddComponent<ui::Image>();
    catcher.color = Color{0, 0, 0, 0};
    auto& scroll = viewport->AddComponent<ui::ScrollRect>();
    Node* content = scene.CreateNode("Content", viewport);
    screen.mapList = &L::Pinned(content, {0.5f, 1}, {1000, 0}, {});
    scroll.content = screen.mapList;
    if (GameManager* gm = GameManager::ins) {
        // Records count from 0 and maps from 1: k = 2 becomes BtnMap3 with the picture Map3.json,
        // placed 12 + 2 * 454 = 920 below the top of the list.
        for (size_t k = 0; k < gm->mapData.size(); ++k) {
            const int idMap = static_cast<int>(k) + 1;
            MapGroupUI& panel = MapPanel(scene, content, idMap, gm->mapData[k].nameMap,
                                         PanelGap * 0.5f + static_cast<float>(k) * (PanelHeight + PanelGap));
            panel.groupMap = HomeGroup(*gm, k);
            screen.mapGroupUi.push_back(&panel);
            // MapPanel stored a ModelView in imgMap, so the cast holds. Only the view and the path
            // are kept here; the file is opened at the first show.
            screen.picturesToDraw.push_back({static_cast<ui::ModelView*>(panel.imgMap),
                                             sceneFolder + "/Map" + std::to_string(idMap) + ".json"});
        }
    }
    // The height was 0 until the panels were counted. Ten maps give 4540: the last panel ends at
    // 12 + 9 * 454 + 430 = 4528, leaving half a gap below as there is above the first.
    screen.mapList->sizeDelta = {1000, static_cast<float>(screen.mapGroupUi.size()) * (PanelHeight + PanelGap)};

    screen.fishingGroup = scene.CreateNode("FishingGroup", root);
    L::Pinned(screen.fishingGroup, {0.5f, 0}, {1000, FishingHeight}, {0, 20});

    screen.isLand = Island(scene);
    root->SetActive(false);
    return screen;
}

void UIChoiceMap::Init() {
    for (MapGroupUI* panel : mapGroupUi) panel->Init();
    if (fishingGroupInit) fishingGroupInit();
}

// Runs for both opening and closing. Closing goes no further than the base class and the island;
// the music, camera, scroll position and panels are touched only on opening.
void UIChoiceMap::ActiveShow(bool value) {
    ControlUI::ActiveShow(value);
    GameController* gc = GameController::ins;
    if (isLand != nullptr) {
        // Ahead of the hero, where the low camera looks.
        if (value && gc != nullptr && gc->player != nullptr && gc->player->main != nullptr) {
            // Five units along the world's z axis, whichever way the hero faces.
            isLand->SetPosition(gc->player->main->Position() + platform::Vector3{0, 0, 5});
        }
        // Without a hero the island is still switched on, at the place it last had.
        isLand->SetActive(value);
    }
    if (!value) return;
    for (const PictureToDraw& picture : picturesToDraw) picture.view->parts = MapPicture::Read(picture.sceneFile);
    // Emptying the list is what makes the reading happen once; later openings find nothing to read
    // and keep the parts already in the views.
    picturesToDraw.clear();
    ads.Interstitial({});
    if (UIManager::ins != nullptr && UIManager::ins->loadScene != nullptr) UIManager::ins->loadScene->OnShow({}, {}, {});
    if (viewNotFishing) viewNotFishing();
    if (AudioManager::instance != nullptr) AudioManager::instance->PlayBackGround(NameSound::ocean);
    if (gc != nullptr) gc->ActiveCamFishing();
    GameManager* gm = GameManager::ins;
    if (mapList != nullptr && gm != nullptr) {
        // The hero's map at the top of the list, or the last maps filling it.
        const int last = std::max(0, static_cast<int>(mapGroupUi.size()) - PanelsInView);
        // The map number becomes an index and is held within the list. With ten maps last is 7, so
        // map 9 gives index 8, cut to 7, and an offset of 7 * 454 = 3178. With fewer than three
        // maps the max above keeps last at 0, as clamp needs an upper bound no lower than the
        // first.
        const int first = std::clamp(gm->mapChoice - 1, 0, last);
        mapList->SetAnchoredPosition({0, static_cast<float>(first) * (PanelHeight + PanelGap)});
    }
    for (size_t k = 0; k < mapGroupUi.size(); ++k) {
        MapGroupUI& panel = *mapGroupUi[k];
        panel.OnShow();
        // Without a game manager, or without a record for the panel, the map counts as out of
        // reach and is drawn dark.
        const bool canGo = gm != nullptr && k < gm->mapData.size() && gm->mapData[k].locationCanGo;
        panel.SetColor(canGo ? whiteMap : darkMap);
        // The hero's place and the reach of the map are separate answers, so his own map can be
        // marked and still be dark.
        panel.SetPoint(gm != nullptr && gm->mapChoice == panel.idMap, canGo);
    }
    if (fishingGroupUpdateInfo) fishingGroupUpdateInfo();
}

}  // namespace game
