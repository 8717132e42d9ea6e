/*
 * Sets up a dungeon and runs its generation. Build creates the root with its generator, a loading
 * screen and the starter that ties them together. Start then launches IeStart, which picks the
 * room limit by difficulty, generates, waits, hides the loading screen and calls onGenerated. A
 * caller that wants that callback must assign it before the routine reaches its end.
 */
#include "world/DungeonStarter.h"

#include "platform/dungeon/DungeonGenerator.h"
#include "platform/files/Files.h"
#include "platform/files/NewestFiles.h"
#include "platform/log/Log.h"
#include "platform/render/Model.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "ui/ScreenLayout.h"
#include "world/GroundBox.h"

#include <cctype>
#include <string>

namespace game {

namespace {

using platform::Color;
using platform::ModelPart;
using platform::PrimitiveShape;

// Wraps a builder rather than a node: the four boxes are put together when the template is run,
// under the parent it is given.
platform::Template Chest() {
    return platform::Template("Chest", [](platform::Scene& scene, platform::Node* parent) {
        platform::Node* node = scene.CreateNode("Chest", parent);
        auto& model = node->AddComponent<platform::Model>();
        model.parts = {
            ModelPart{PrimitiveShape::Box, {0, 0.3f, 0}, {}, {1.0f, 0.6f, 0.7f}, Color::Rgb(0x8b5a2b)},
            ModelPart{PrimitiveShape::Box, {0, 0.7f, 0}, {}, {1.05f, 0.25f, 0.75f}, Color::Rgb(0xa0522d)},
            ModelPart{PrimitiveShape::Box, {0, 0.45f, 0.36f}, {}, {0.2f, 0.25f, 0.06f}, Color::Rgb(0xffd700)},
            ModelPart{PrimitiveShape::Box, {0, 0.5f, 0}, {}, {1.08f, 0.08f, 0.78f}, Color::Rgb(0xd4a017)},
        };
        return node;
    });
}

// A command-line word as part of a file name.
std::string Safe(const std::string& word) {
    std::string name;
    // A character that is not a letter or digit becomes an underscore, so "a/b" turns into "a_b"
    // and cannot point into another folder. The cast is needed because isalnum is undefined for
    // negative char values.
    for (char c : word) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

}  // namespace

DungeonStarter& DungeonStarter::Build(platform::Scene& scene, platform::Node* canvas, const std::string& difficulty,
                                      uint64_t seed) {
    platform::Node* root = scene.CreateNode("Dungeon");
    auto& generator = root->AddComponent<platform::DungeonGenerator>();
    generator.seed = seed;
    // The hero stands on what his ground probe finds.
    generator.floorLayer = GroundBox::Layer;
    generator.navSettings.agentRadius = 0.2f;
    generator.navSettings.cellSize = 0.25f;
    // Kept like a map's mesh: the same difficulty and seed dig the same floors, so
    // a later run reads the mesh back instead of building it before the first frame.
    const std::string cacheName = MeshPrefix + Safe(difficulty) + "_" + std::to_string(seed) + MeshSuffix;
    generator.navCacheFile = platform::Files::DataFolder() + "/" + cacheName;
    // The prefix and suffix are the ones cacheName was built from. They must stay the same in both
    // places, or this call would look for other files than the ones written.
    platform::NewestFiles::Keep(platform::Files::DataFolder(), MeshPrefix, MeshSuffix, KeptMeshes, cacheName);

    platform::Node* loading = scene.CreateNode("DungeonLoading", canvas);
    loading->AddComponent<platform::ui::Canvas>().sortOrder = 5;
    ScreenLayout::Backdrop(scene, loading, "Backdrop", Color::Rgb(0x0d0b12));
    ScreenLayout::Label(scene, loading, "Label", "Digging the dungeon...", 64, {900, 200}, {}).bold = true;

    auto& starter = root->AddComponent<DungeonStarter>();
    // These fields have to be filled before Start runs, because IeStart reads the generator and
    // the difficulty from them.
    starter.generator = &generator;
    starter.difficulty = difficulty;
    starter.loadingScreen = loading;
    starter.chest = Chest();
    return starter;
}

void DungeonStarter::Start() { StartRoutine(IeStart()); }

platform::Routine DungeonStarter::IeStart() {
    if (generator == nullptr) {
        platform::Log::Error("{}: no dungeon generator", GetNode().Name());
        co_return;
    }
    platform::SpawnRule rule;
    rule.roomSelector = 0;
    // Equal minimum and maximum fix the number of chests. The rule is handed over in the easy
    // branch alone.
    rule.minCount = EasyChests;
    rule.maxCount = EasyChests;
    rule.byWall = false;
    rule.prefab = chest;
    // The words are compared exactly, so "Easy" with a capital falls through to the last branch
    // and gets OtherRooms without a chest rule.
    if (difficulty == "easy") {
        generator->SetMaxRooms(EasyRooms);
        generator->SetSpawnRule(0, rule);
    } else if (difficulty == "hard") {
        generator->SetMaxRooms(HardRooms);
    } else {
        generator->SetMaxRooms(OtherRooms);
    }
    platform::Log::Info("START");
    generator->Generate();
    co_await platform::Wait(0.0f);
    // The loading screen stays up through Generate and the wait, and goes before onGenerated is
    // called, so the callback starts with it already hidden.
    if (loadingScreen != nullptr) loadingScreen->SetActive(false);
    platform::Log::Info("GENERATED");
    if (onGenerated) onGenerated();
}

}  // namespace game
