/*
 * Turns the component entries of a map scene file into live components: each registered function
 * adds one component to its node, fills it from the settings and gives it the colliders and child
 * nodes it needs. Plain values are read at once, with a default where the file gives none, and
 * out-of-range ones are reported through the settings' Error while the build carries on. Links to
 * other nodes are handed over as callbacks that fill the component's pointers. The map controller
 * comes last: its Setup is left to OnLoaded, because it needs the lands, gates and areas that the
 * other functions make.
 */
#include "world/MapSceneFactories.h"

#include "activities/Egg.h"
#include "activities/PointFishing.h"
#include "battle/BattleArea.h"
#include "battle/BattleFishing.h"
#include "battle/BattleTutorial.h"
#include "core/GameManager.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Node.h"
#include "platform/scene/SceneLoader.h"
#include "world/BicycleTrigger.h"
#include "world/CheckShowHide.h"
#include "world/Gate.h"
#include "world/GateTele.h"
#include "world/Gatetutorial.h"
#include "world/GroundBox.h"
#include "world/HealthArea.h"
#include "world/HealthAreaTutorial.h"
#include "world/LandControl.h"
#include "world/MapController.h"
#include "world/TutorialLand.h"

#include <string>

namespace game {

using platform::Node;
using platform::SceneBuild;
using platform::SceneSettings;

namespace {

// A field naming a node of the scene that must carry a component of type T.
template <typename T>
void RefComponent(const SceneSettings& s, SceneBuild& build, const std::string& key, const std::string& typeName,
                  std::function<void(T*)> set, bool required = true) {
    // The path is copied into the callback, so an error found there can still name the setting
    // without holding on to `s`. The build is held by plain pointer and must still exist when the
    // callback runs.
    std::string field = s.FieldPath(key);
    SceneBuild* b = &build;
    s.Ref(
        key,
        [b, field, typeName, set = std::move(set)](Node* node) {
            T* component = node->GetComponent<T>();
            // A node of the wrong kind is an error in the scene file: it is reported under the
            // setting's path and `set` is not called, so the component's field keeps its initial
            // value.
            if (component == nullptr) {
                b->Error(field, "node '" + node->Name() + "' has no " + typeName);
                return;
            }
            set(component);
        },
        required);
}

// Reads the "radius" setting for the round areas. A value of 0 or less is reported and replaced by
// the fallback, so the collider still gets a usable size: -2 on a battle area gives an error and a
// radius of 3.5.
float Radius(const SceneSettings& s, float fallback) {
    float radius = s.Float("radius", fallback);
    if (radius <= 0.0f) s.Error("radius", "must be above 0");
    return radius > 0.0f ? radius : fallback;
}

// Shared by the three kinds of battle area, which differ here in component type alone. It returns
// nothing, so a caller with more to set has to fetch the component from the node again.
template <typename Area>
void AddBattleArea(Node& node, const SceneSettings& s) {
    auto& area = node.AddComponent<Area>();
    area.radius = Radius(s, 3.5f);
    // The respawn time is taken from the first source that has one: the file's "respawn", then
    // GameManager's config, then the component's own default when no GameManager exists.
    const float respawn = GameManager::ins != nullptr ? GameManager::ins->config.timeBaseRespawn : area.timeBaseRespawn;
    area.timeBaseRespawn = s.Float("respawn", respawn);
    area.sCollider = &platform::Collider::AddSphere(node, area.radius, true);
}

// Builds a gate of either kind: the component, its own box, two side walls, the marker point and
// the choice panel.
template <typename G>
void AddGate(Node& node, const SceneSettings& s, SceneBuild& build) {
    auto& gate = node.AddComponent<G>();
    G* g = &gate;
    // The land to open and the handler that opens it are set together, once the reference is
    // found. The handler keeps a plain pointer, so the land must live as long as the gate can be
    // triggered.
    RefComponent<LandControl>(s, build, "landOpen", "LandControl", [g](LandControl* land) {
        g->landOpen = land;
        g->OnTriggerGate.push_back([land] { land->OpenLand(); });
    });
    // The box is raised by a fixed 1.5, half the default height of 3, which stands it on the
    // node's origin. The offset does not follow a "size" given in the file.
    platform::Collider::AddBox(node, s.Vec3("size", {4, 3, 2}), true, {0, 1.5f, 0});
    // The two sides of the arch are walls: the way through is between them.
    const float width = s.Float("width", 4.4f);
    if (width <= 0.0f) s.Error("width", "must be above 0");
    const platform::Vector3 side = s.Vec3("side", {0.5f, 2.6f, 0.5f});
    // The width runs between the centres of the walls, not their inner faces. With the defaults
    // they stand at x = -2.2 and 2.2 and are 0.5 thick, which leaves a way of 3.9 between them.
    for (float x : {-width * 0.5f, width * 0.5f}) {
        Node* wall = node.CreateChild(x < 0 ? "sideLeft" : "sideRight");
        wall->SetLayer(MapController::WallLayer);
        wall->SetLocalPosition({x, 0, 0});
        platform::Collider::AddBox(*wall, side, false, {0, side.y * 0.5f, 0});
    }
    // Where the coin marker stands, above the gate's arch.
    Node* point = node.CreateChild("pointCanvas");
    point->SetLocalPosition(s.Vec3("pointCanvas", {0, 4.2f, 0}));
    gate.pointCanvas = point;
    // The choice panel floats over the marker, clear of the hero in the arch and of
    // the price badge.
    Node* canvas = node.CreateChild("canvas");
    canvas->SetLocalPosition(s.Vec3("panel", {0, 7.4f, 0}));
    Gate::BuildPanel(*canvas, gate);
    canvas->SetActive(false);
    gate.canvas = canvas;
}

template <typename H>
void AddHealthArea(Node& node, const SceneSettings& s, SceneBuild& build) {
    auto& area = node.AddComponent<H>();
    H* h = &area;
    RefComponent<LandControl>(s, build, "landOwen", "LandControl", [h](LandControl* land) { h->landOwen = land; });
    platform::Collider::AddSphere(node, Radius(s, 1.5f), true);
}

}  // namespace

// The names given here are the type names that scene files use, so renaming one means changing the
// files too.
void MapSceneFactories::Register(platform::SceneLoader& loader) {
    loader.Register("MapController", [](Node& node, const SceneSettings& s, SceneBuild& build) {
        auto& map = node.AddComponent<MapController>();
        MapController* m = &map;
        map.mapIndex = s.Int("mapIndex", 0);
        if (map.mapIndex < 0) s.Error("mapIndex", "must be 0 or more");
        map.musicName = s.String("music", "");
        s.Ref("pointStart", [m](Node* n) { m->pointStart = n; });
        s.Ref("pointGateTele", [m](Node* n) { m->pointGateTele = n; });
        std::string field = s.FieldPath("healthArea");
        SceneBuild* b = &build;
        s.RefList("healthArea", [m, b, field](std::vector<Node*> nodes) {
            // The designer's order is kept. A faulty entry is reported by its place, such as
            // healthArea[1], and skipped, so those after it move up: with three entries and the
            // second faulty, the third ends at index 1.
            for (size_t i = 0; i < nodes.size(); ++i) {
                auto* area = nodes[i]->GetComponent<HealthArea>();
                if (area == nullptr) {
                    b->Error(field + "[" + std::to_string(i) + "]", "node '" + nodes[i]->Name() + "' has no HealthArea");
                    continue;
                }
                m->healthArea.push_back(area);
            }
        });
        // Lands, gates and areas are bound to the map's record once the whole map exists.
        build.OnLoaded([m] { m->Setup(); });
    });

    loader.Register("LandControl", [](Node& node, const SceneSettings&, SceneBuild&) { node.AddComponent<LandControl>(); });
    loader.Register("TutorialLand", [](Node& node, const SceneSettings&, SceneBuild&) { node.AddComponent<TutorialLand>(); });

    loader.Register("Ground", [](Node& node, const SceneSettings& s, SceneBuild&) {
        platform::Vector3 size = s.Vec3("size", {10, 1, 10});
        // One extent of 0 or less is enough for the error, as a box needs all three.
        if (size.x <= 0 || size.y <= 0 || size.z <= 0) s.Error("size", "every extent must be above 0");
        GroundBox::Add(node, size, s.Colour("top", platform::Color::Rgb(0x7ccf5a)),
                       s.Colour("side", platform::Color::Rgb(0x8a5a3b)));
    });

    loader.Register("BattleArea", [](Node& node, const SceneSettings& s, SceneBuild&) { AddBattleArea<BattleArea>(node, s); });
    loader.Register("BattleFishing",
                    [](Node& node, const SceneSettings& s, SceneBuild&) { AddBattleArea<BattleFishing>(node, s); });
    loader.Register("BattleTutorial", [](Node& node, const SceneSettings& s, SceneBuild& build) {
        AddBattleArea<BattleTutorial>(node, s);
        auto* area = node.GetComponent<BattleTutorial>();
        // The last argument makes this reference optional, unlike the land references of gates,
        // healing points and fishing points.
        RefComponent<TutorialLand>(
            s, build, "tutorialLand", "TutorialLand", [area](TutorialLand* land) { area->tutorialLand = land; }, false);
        // Without a name, the tutorial land it stands on.
        build.Later([area] {
            // A land already set through the reference is kept; the search among the node's
            // parents only fills an empty pointer.
            if (area->tutorialLand == nullptr) area->tutorialLand = area->GetNode().GetComponentInParent<TutorialLand>();
        });
    });

    loader.Register("Gate", [](Node& node, const SceneSettings& s, SceneBuild& build) { AddGate<Gate>(node, s, build); });
    loader.Register("Gatetutorial",
                    [](Node& node, const SceneSettings& s, SceneBuild& build) { AddGate<Gatetutorial>(node, s, build); });

    loader.Register("GateTele", [](Node& node, const SceneSettings& s, SceneBuild&) {
        auto& gate = node.AddComponent<GateTele>();
        // Absence needs its own check: the default of 0 is itself a valid map index, so the range
        // check below would let a forgotten setting through as a gate to map 0.
        if (!s.Has("mapNext")) s.Error("mapNext", "missing (the index of the map it leads to)");
        gate.mapNext = s.Int("mapNext", 0);
        if (gate.mapNext < 0) s.Error("mapNext", "must be 0 or more");
        // Raised by 1, the default sphere of radius 1.5 reaches from 0.5 below the node to 2.5
        // above it.
        platform::Collider::AddSphere(node, Radius(s, 1.5f), true, {0, 1.0f, 0});
        Node* zone = node.CreateChild("zoneBasic");
        zone->SetActive(false);
        gate.zoneBasic = zone;
    });

    loader.Register("HealthArea",
                    [](Node& node, const SceneSettings& s, SceneBuild& build) { AddHealthArea<HealthArea>(node, s, build); });
    loader.Register("HealthAreaTutorial", [](Node& node, const SceneSettings& s, SceneBuild& build) {
        AddHealthArea<HealthAreaTutorial>(node, s, build);
    });

    loader.Register("Egg", [](Node& node, const SceneSettings& s, SceneBuild&) {
        node.AddComponent<Egg>();
        platform::Collider::AddSphere(node, Radius(s, 1.2f), true);
    });

    loader.Register("PointFishing", [](Node& node, const SceneSettings& s, SceneBuild& build) {
        auto& point = node.AddComponent<PointFishing>();
        PointFishing* p = &point;
        RefComponent<LandControl>(s, build, "landOwen", "LandControl", [p](LandControl* land) { p->landOwen = land; });
        platform::Collider::AddSphere(node, Radius(s, 1.5f), true);
    });

    loader.Register("BicycleTrigger", [](Node& node, const SceneSettings& s, SceneBuild& build) {
        auto& bicycle = node.AddComponent<BicycleTrigger>();
        BicycleTrigger* b = &bicycle;
        s.Ref("model", [b](Node* n) { b->model = n; });
        platform::Collider::AddSphere(node, Radius(s, 1.5f), true);
        (void)build;
    });

    loader.Register("CheckShowHide", [](Node& node, const SceneSettings& s, SceneBuild& build) {
        auto& check = node.AddComponent<CheckShowHide>();
        check.radiusCheck = s.Float("radiusCheck", 40.0f);
        // Unlike in Radius, no fallback is put in: the value is reported and stays on the
        // component as given.
        if (check.radiusCheck <= 0.0f) s.Error("radiusCheck", "must be above 0");
        CheckShowHide* c = &check;
        RefComponent<LandControl>(s, build, "landControl", "LandControl", [c](LandControl* land) { c->landControl = land; });
    });
}

}  // namespace game
