/*
 * Builds and repaints the pictures of the species that belong to one map group. Prefab describes a
 * single box, Refill makes one box per species from it and hands the lists back to the caller, and
 * ShowEach later repaints those boxes from the same lists, so Refill has to come first. Both go
 * through OnShow, which picks between the black shape, the coloured model and the egg. A record is
 * looked up by the species' idMonster, not by the box's place in the row.
 */
#include "ui/BoxMonsterMap.h"

#include "core/GameManager.h"
#include "data/AreaMap.h"
#include "data/DataMyCollection.h"
#include "data/MonsterData.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/RectTransform.h"
#include "ui/ScreenLayout.h"

namespace game {

namespace {

using platform::Color;
using platform::Node;
using platform::Vector2;
namespace ui = platform::ui;

namespace L = ScreenLayout;

ui::ModelView& SpeciesView(platform::Scene& scene, Node* parent, const char* name, Color color) {
    Node* node = scene.CreateNode(name, parent);
    node->AddComponent<ui::RectTransform>().Stretch(8, 8, 8, 8);
    auto& view = node->AddComponent<ui::ModelView>();
    view.color = color;
    view.rotation = {10.0f, -25.0f, 0.0f};
    return view;
}

}  // namespace

platform::Template BoxMonsterMap::Prefab(Color frameColor, float size) {
    // Colour and size are captured by value because the builder can run long after this call has
    // returned; references to the parameters would dangle.
    return platform::Template("BoxMonsterMap", [frameColor, size](platform::Scene& scene, Node* parent) {
        Node* node = scene.CreateNode("BoxMonsterMap", parent);
        L::Pinned(node, {0, 1}, {size, size});
        L::Shape(node, frameColor, 22);
        auto& box = node->AddComponent<BoxMonsterMap>();
        box.imgMonsterBlack = &SpeciesView(scene, node, "imgMonsterBlack", Color{0, 0, 0, 1});
        box.imgMonsterWhite = &SpeciesView(scene, node, "imgMonsterWhite", Color{1, 1, 1, 1});
        // An egg still to hatch: a speckled oval.
        box.egg = scene.CreateNode("egg", node);
        L::At(box.egg, {0.5f, 0.5f}, {68, 88});
        auto& shell = L::Shape(box.egg, Color::Rgb(0xfff3d6), 34);
        shell.outlineWidth = 4;
        shell.outlineColor = Color::Rgb(0xc9a66b);
        for (int i = 0; i < 3; ++i) {
            const Vector2 at[3] = {{-12, 18}, {14, -4}, {-6, -22}};
            L::Disc(scene, box.egg, "Spot", 16, {0.5f, 0.5f}, at[i], Color::Rgb(0x8bc34a));
        }
        return node;
    });
}

void BoxMonsterMap::Refill(platform::Scene& scene, const platform::Template& prefab, Node* parent, GroupMap group,
                           const std::function<Vector2(int)>& at, std::vector<BoxMonsterMap*>& boxes,
                           std::vector<MonsterData*>& species, std::vector<DataMyCollection>*& records) {
    // Old boxes and species go before the game data is looked up, so a call without a GameManager
    // still leaves nothing stale on screen.
    for (BoxMonsterMap* box : boxes) scene.Destroy(&box->GetNode());
    boxes.clear();
    species.clear();
    GameManager* gm = GameManager::ins;
    if (gm == nullptr) return;
    for (const AreaMap& area : gm->areaMaps) {
        if (area.areaName != group) continue;
        // The first area of the group wins. If no area matches, the species list stays empty and
        // the loop below makes no boxes.
        species = area.monsterOwenByMap;
        break;
    }
    // This points at the manager's own list, not a copy, so a later ShowEach sees whatever has
    // changed in the records since.
    records = &gm->myCollectionDatas;
    if (!prefab.Valid()) return;
    for (MonsterData* monster : species) {
        Node* node = prefab.Instantiate(scene, parent);
        auto* box = node != nullptr ? node->GetComponent<BoxMonsterMap>() : nullptr;
        if (box == nullptr) continue;
        // The box is not in the list yet, so the list's size is its index: the first box is placed
        // by at(0), the third by at(2).
        if (auto* rect = node->GetComponent<ui::RectTransform>()) rect->SetAnchoredPosition(at(static_cast<int>(boxes.size())));
        box->OnShow(*monster, (*records)[static_cast<size_t>(monster->idMonster)]);
        boxes.push_back(box);
    }
}

void BoxMonsterMap::ShowEach(const std::vector<BoxMonsterMap*>& boxes, const std::vector<MonsterData*>& species,
                             const std::vector<DataMyCollection>* records) {
    if (records == nullptr) return;
    for (size_t i = 0; i < boxes.size() && i < species.size(); ++i) {
        const MonsterData& monster = *species[i];
        boxes[i]->OnShow(monster, (*records)[static_cast<size_t>(monster.idMonster)]);
    }
}

void BoxMonsterMap::OnShow(const MonsterData& monsterData, const DataMyCollection& dataMyC) {
    const bool owned = monsterData.haveOwned;
    // Being owned wins over being an egg type, so one of the three looks is on at a time: an
    // unowned egg species shows the egg, an owned one its coloured model.
    const bool hatches = !owned && monsterData.monsterType == MonsterType::Egg;
    if (imgMonsterBlack != nullptr) imgMonsterBlack->GetNode().SetActive(!owned && !hatches);
    if (imgMonsterWhite != nullptr) imgMonsterWhite->GetNode().SetActive(owned);
    if (egg != nullptr) egg->SetActive(hatches);
    // Both pictures show the form the player has: the outline of a species not
    // owned is its first stage, as its record was reset.
    const platform::ModelParts& look = monsterData.GetLook(dataMyC.evolve);
    for (platform::ui::ModelView* view : {imgMonsterBlack, imgMonsterWhite}) {
        if (view != nullptr) view->parts = look;
    }
}

}  // namespace game
