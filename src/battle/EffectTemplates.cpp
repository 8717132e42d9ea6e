/*
 * Builds the templates for the game's short particle effects and hands most of them, with several
 * prefabs made elsewhere, to the GameController. Each effect goes through OneShot, which sets the
 * common rules and lets a callback fill in the look. The particle system does not start by itself:
 * the EffectPlayer on the same node starts it on each enable, which is what makes pooled copies
 * reusable.
 */
#include "battle/EffectTemplates.h"

#include "activities/TreasureBox.h"
#include "battle/EffectPlayer.h"
#include "battle/TamePointer.h"
#include "core/CoinFly.h"
#include "core/GameController.h"
#include "core/PointCoint.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "ui/InfoMonsterUI.h"
#include "ui/ParticleToTarget.h"

#include <functional>
#include <string>

namespace game {

using platform::Color;
using platform::Node;
using platform::ParticleSystem;

namespace {

// The builder captures the name and both callbacks by value, because the template can call it long
// after OneShot has returned. Setup runs after the common values and may override them; extra runs
// last of the two and can add child nodes or components.
platform::Template OneShot(const std::string& name, std::function<void(ParticleSystem&)> setup,
                           std::function<void(platform::Scene&, Node*)> extra = {}) {
    return platform::Template(name, [name, setup, extra](platform::Scene& scene, Node* parent) {
        Node* node = scene.CreateNode(name, parent);
        auto& fx = node->AddComponent<ParticleSystem>();
        fx.loop = false;
        fx.rateOverTime = 0.0f;
        fx.playOnAwake = false;
        setup(fx);
        if (extra) extra(scene, node);
        // Added once the particle system is complete, since its OnEnable looks that system up on
        // this node.
        node->AddComponent<EffectPlayer>();
        return node;
    });
}

}  // namespace

platform::Template EffectTemplates::Smoke() {
    return OneShot("smokeExplo", [](ParticleSystem& fx) {
        fx.duration = 1.2f;
        // A burst is a time and a count: 26 puffs at once. The continuous rate is 0, so bursts are
        // the only source of particles.
        fx.bursts = {{0.0f, 26}};
        fx.shape = ParticleSystem::Shape::Hemisphere;
        fx.shapeRadius = 0.5f;
        fx.look = ParticleSystem::Look::Billboard;
        fx.startLifetime = {0.7f, 1.2f};
        fx.startSpeed = {0.6f, 1.6f};
        fx.startSize = {0.35f, 0.6f};
        fx.endSizeScale = 1.6f;
        // Negative gravity makes the puffs rise, while they swell to 1.6 times their first size:
        // one of 0.6 ends at 0.96.
        fx.gravity = -0.6f;
        fx.drag = 1.5f;
        fx.colorOverLife = {Color::Rgb(0xf4f4f4, 0.9f), Color::Rgb(0xd0d0d0, 0.0f)};
    });
}

platform::Template EffectTemplates::LevelUp() {
    return OneShot("effectLevelUp", [](ParticleSystem& fx) {
        fx.duration = 1.5f;
        // The second burst starts at 0.4 s and its sparks live up to 1.4 s, so the last can fade
        // at 1.8 s, after the duration of 1.5 s. Taking the effect back at 1.5 s would cut them
        // off.
        fx.bursts = {{0.0f, 30}, {0.4f, 20}};
        // The effect is handed out turned -90° about x: its ring lies flat and its
        // sparks rise.
        fx.shape = ParticleSystem::Shape::Ring;
        fx.shapeRadius = 0.6f;
        fx.startLifetime = {0.8f, 1.4f};
        fx.startSpeed = {0.8f, 1.8f};
        fx.startSize = {0.08f, 0.16f};
        fx.gravity = -1.0f;
        fx.colorOverLife = {Color::Rgb(0xffe14d), Color::Rgb(0xfff3a0, 0.0f)};
    });
}

platform::Template EffectTemplates::Hit() {
    return OneShot("hitEffect", [](ParticleSystem& fx) {
        fx.duration = 0.3f;
        fx.bursts = {{0.0f, 12}};
        fx.shape = ParticleSystem::Shape::Sphere;
        fx.shapeRadius = 0.1f;
        fx.startLifetime = {0.2f, 0.4f};
        fx.startSpeed = {2.0f, 4.0f};
        fx.startSize = {0.06f, 0.12f};
        // Without drag, the fastest spark would fly 4.0 * 0.4 = 1.6 units; slowing it keeps the
        // hit compact.
        fx.drag = 3.0f;
        fx.colorOverLife = {Color::Rgb(0xffffff), Color::Rgb(0xff7043, 0.0f)};
    });
}

platform::Template EffectTemplates::CoinExplo() {
    // Sparks burst from the hero and gather back on his chest as they fade.
    return OneShot(
        "coinExplo",
        [](ParticleSystem& fx) {
            fx.duration = 0.4f;
            fx.bursts = {{0.0f, 16}};
            fx.shape = ParticleSystem::Shape::Sphere;
            fx.shapeRadius = 0.2f;
            fx.startLifetime = {0.35f, 0.5f};
            fx.startSpeed = {2.0f, 3.5f};
            fx.startSize = {0.05f, 0.1f};
            fx.colorOverLife = {Color::Rgb(0xffe27a), Color::Rgb(0xffc629, 0.0f)};
        },
        [](platform::Scene& scene, Node* node) {
            // A child of the effect's node, so every copy has its own gathering point, which moves
            // along with it.
            Node* target = scene.CreateNode("Target", node);
            target->SetLocalPosition({0.0f, 1.0f, 0.0f});
            node->AddComponent<ParticleToTarget>().Target = target;
        });
}

platform::Template EffectTemplates::EnchantRare() {
    return OneShot("enchantRareEffect", [](ParticleSystem& fx) {
        fx.duration = 1.5f;
        fx.bursts = {{0.0f, 40}};
        fx.shape = ParticleSystem::Shape::Ring;
        fx.shapeRadius = 0.8f;
        fx.startLifetime = {1.0f, 1.6f};
        fx.startSpeed = {0.3f, 1.0f};
        fx.startSize = {0.1f, 0.18f};
        fx.gravity = -1.5f;
        fx.colorOverLife = {Color::Rgb(0xb388ff), Color::Rgb(0xe1bee7, 0.0f)};
    });
}

// Not stored by Fill. Its particles live at most 0.45 s, within the one second that BulletMonster
// leaves an impact effect in place.
platform::Template EffectTemplates::Impact() {
    return OneShot("bulletImpact", [](ParticleSystem& fx) {
        fx.duration = 0.3f;
        fx.bursts = {{0.0f, 14}};
        fx.shape = ParticleSystem::Shape::Sphere;
        fx.startLifetime = {0.25f, 0.45f};
        fx.startSpeed = {1.5f, 3.0f};
        fx.startSize = {0.06f, 0.12f};
        fx.drag = 2.0f;
        fx.colorOverLife = {Color::Rgb(0xfff3a0), Color::Rgb(0xff7043, 0.0f)};
    });
}

// Must run before the first spawn: BattleArea, for one, passes infoMonsterUI to each monster it
// creates.
void EffectTemplates::Fill(GameController& gc) {
    gc.smokeExplo = Smoke();
    gc.effectLevelUp = LevelUp();
    gc.hitEffect = Hit();
    gc.coinExplo = CoinExplo();
    gc.enchantRareEffect = EnchantRare();
    gc.coinPrefab = CoinFly::CreatePrefab();
    gc.pointCointPrefab = PointCoint::CreatePrefab();
    gc.pointerTamePrefab = TamePointer::CreatePrefab();
    gc.treasureBoxPrefab = TreasureBox::CreatePrefab();
    gc.infoMonsterUI = InfoMonsterUI::CreatePrefab();
}

}  // namespace game
