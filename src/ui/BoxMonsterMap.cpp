#include "ui/BoxMonsterMap.h"

#include "data/DataMyCollection.h"
#include "data/MonsterData.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/RectTransform.h"

namespace game {

namespace {

using platform::Color;
using platform::Node;
using platform::Vector2;
namespace ui = platform::ui;

ui::RectTransform& Place(Node* node, Vector2 anchor, Vector2 size, Vector2 at) {
    auto& r = node->AddComponent<ui::RectTransform>();
    r.SetAnchors(anchor, anchor);
    r.pivot = anchor;
    r.sizeDelta = size;
    r.SetAnchoredPosition(at);
    return r;
}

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
    return platform::Template("BoxMonsterMap", [frameColor, size](platform::Scene& scene, Node* parent) {
        Node* node = scene.CreateNode("BoxMonsterMap", parent);
        Place(node, {0, 1}, {size, size}, {});
        auto& frame = node->AddComponent<ui::Image>();
        frame.color = frameColor;
        frame.cornerRadius = 22;
        frame.raycastTarget = false;
        auto& box = node->AddComponent<BoxMonsterMap>();
        box.imgMonsterBlack = &SpeciesView(scene, node, "imgMonsterBlack", Color{0, 0, 0, 1});
        box.imgMonsterWhite = &SpeciesView(scene, node, "imgMonsterWhite", Color{1, 1, 1, 1});
        // An egg still to hatch: a speckled oval.
        box.egg = scene.CreateNode("egg", node);
        Place(box.egg, {0.5f, 0.5f}, {68, 88}, {});
        auto& shell = box.egg->AddComponent<ui::Image>();
        shell.color = Color::Rgb(0xfff3d6);
        shell.cornerRadius = 34;
        shell.outlineWidth = 4;
        shell.outlineColor = Color::Rgb(0xc9a66b);
        shell.raycastTarget = false;
        for (int i = 0; i < 3; ++i) {
            Node* spot = scene.CreateNode("Spot", box.egg);
            const Vector2 at[3] = {{-12, 18}, {14, -4}, {-6, -22}};
            Place(spot, {0.5f, 0.5f}, {16, 16}, at[i]);
            auto& dot = spot->AddComponent<ui::Image>();
            dot.color = Color::Rgb(0x8bc34a);
            dot.cornerRadius = 8;
            dot.raycastTarget = false;
        }
        return node;
    });
}


void BoxMonsterMap::OnShow(const MonsterData& monsterData, const DataMyCollection& dataMyC) {
    const bool owned = monsterData.haveOwned;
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
