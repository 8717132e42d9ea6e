/*
 * Turns the catalogue's data for a species and stage into cached templates, each holding a
 * function that assembles the scene object. The getters pass a kind to Find, which calls Build on
 * a cache miss, and Build picks the function for that kind. Wild monsters and pets share BuildBody
 * for the model and the bullet start points, then receive their component and an animation
 * controller, which has a cache of its own. The functions keep pointers to the species, the
 * controller or the impact effect, so the catalogue and this object must outlive the templates.
 */
#include "battle/MonsterTemplates.h"

#include "battle/BulletMonster.h"
#include "battle/EffectTemplates.h"
#include "battle/EnemyMonster.h"
#include "battle/MoaiMonster.h"
#include "battle/MoaiPet.h"
#include "battle/Pet.h"
#include "battle/TirockMonster.h"
#include "battle/TirockPet.h"
#include "core/Tags.h"
#include "data/MonsterData.h"
#include "platform/render/Model.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "ui/Monster3DView.h"

#include <fmt/format.h>

namespace game {

using platform::Node;
using platform::Vector3;

namespace {

// BuildBody creates children under these names and the wiring code finds them again by the same
// names, so both sides have to use these constants.
constexpr const char* ModelNode = "Model";
constexpr const char* BulletPoint = "posSpawnBullet";
constexpr const char* SecondBulletPoint = "posSpawn2";

// The variant classes of each kind, wired to their second start point.
MonsterControl& AddWild(Node& node, MonsterVariant variant) {
    // BuildBody must have run on the node first, because the second start point is looked up among
    // the children it made.
    switch (variant) {
        case MonsterVariant::Moai: {
            auto& m = node.AddComponent<MoaiMonster>();
            m.posSpawn2 = node.FindChild(SecondBulletPoint);
            return m;
        }
        case MonsterVariant::Tirock: {
            auto& m = node.AddComponent<TirockMonster>();
            m.posSpawn2 = node.FindChild(SecondBulletPoint);
            return m;
        }
        case MonsterVariant::Standard:
            break;
    }
    // Reached by the Standard variant, which has a single start point and so nothing more to wire.
    return node.AddComponent<EnemyMonster>();
}

// Mirrors AddWild with the pet classes. A new variant needs a case in both functions, or it falls
// through to the plain component.
MonsterControl& AddPet(Node& node, MonsterVariant variant) {
    switch (variant) {
        case MonsterVariant::Moai: {
            auto& m = node.AddComponent<MoaiPet>();
            m.posSpawn2 = node.FindChild(SecondBulletPoint);
            return m;
        }
        case MonsterVariant::Tirock: {
            auto& m = node.AddComponent<TirockPet>();
            m.posSpawn2 = node.FindChild(SecondBulletPoint);
            return m;
        }
        case MonsterVariant::Standard:
            break;
    }
    return node.AddComponent<Pet>();
}

}  // namespace

// The impact effect is made once here and shared: Build hands its address to the bullet templates.
MonsterTemplates::MonsterTemplates() : impact(EffectTemplates::Impact()) {}
MonsterTemplates::~MonsterTemplates() = default;

std::string MonsterTemplates::PrefabName(const char* kind, int idMonster, bool evolve) {
    // The stage is written as 1 or 2, so kind "Wild", species 7, evolved gives "Wild 7 2".
    return fmt::format("{} {} {}", kind, idMonster, evolve ? 2 : 1);
}

platform::AnimatorController MonsterTemplates::BuildController(const std::string& name, const MonsterAnim& anim) {
    using platform::AnimState;
    using platform::AnimTransition;
    platform::AnimatorController set;
    set.name = name;
    set.defaultState = MonsterControl::IdleState;
    // The attack names Idle as its follow-up state, unlike Fall below, which names none.
    AnimState attack{MonsterControl::AttackState, anim.attackLength, false, MonsterControl::IdleState, {}};
    // One event is added per hit time, so an attack with hit times 0.3 and 0.6 raises the hit
    // event twice in one swing.
    for (float t : anim.hitTimes) attack.events.push_back({t, MonsterControl::HitEvent});
    set.states = {
        {MonsterControl::IdleState, 1.2f, true, "", {}},
        {"Run", 0.6f, true, "", {}},
        attack,
        // Lies down and stays down.
        {EnemyMonster::Fall, 0.6f, false, "", {}},
    };
    // The Move bool switches between Idle and Run in both directions, while Fall can start from
    // any state. Nothing here leads into Attack, so it has to be played directly. The fall's state
    // and its trigger share one name.
    set.transitions = {
        {AnimTransition::Condition::BoolTrue, MonsterControl::IdleState, "Run", MonsterControl::Move, 0.0f},
        {AnimTransition::Condition::BoolFalse, "Run", MonsterControl::IdleState, MonsterControl::Move, 0.0f},
        {AnimTransition::Condition::Trigger, "Any", EnemyMonster::Fall, EnemyMonster::Fall, 0.0f},
    };
    return set;
}

const platform::AnimatorController& MonsterTemplates::GetAnimatorController(const MonsterData& species, bool evolve) {
    // Wild monsters and pets of the same species and stage share one controller, so the kind is
    // not part of this key.
    auto key = std::make_pair(species.idMonster, evolve);
    auto it = controllers.find(key);
    if (it == controllers.end()) {
        // The controller is held by pointer, so its address stays fixed while the map grows. Build
        // relies on that when it stores the address in a template's function.
        auto set = std::make_unique<platform::AnimatorController>(BuildController(
            PrefabName("Anim", species.idMonster, evolve), species.GetAnimatorController(evolve)));
        it = controllers.emplace(key, std::move(set)).first;
    }
    return *it->second;
}

const platform::Template& MonsterTemplates::GetMonsterPrefab(MonsterData& species, bool evolve) {
    return Find(Kind::Wild, species, evolve);
}

const platform::Template& MonsterTemplates::GetPetPrefab(MonsterData& species, bool evolve) {
    return Find(Kind::Pet, species, evolve);
}

const platform::Template& MonsterTemplates::GetPrefabTame(MonsterData& species, bool evolve) {
    return Find(Kind::Tame, species, evolve);
}

const platform::Template* MonsterTemplates::Bullet(const MonsterData& species, bool evolve) {
    // Build dereferences the bullet data without testing it, so a stage that has none must be
    // turned away here.
    if (!species.Bullet(evolve).has_value()) return nullptr;
    // Find takes a mutable species because the wild and pet components keep one; the bullet case
    // of Build just copies the bullet data out, so the cast changes nothing.
    return &Find(Kind::Bullet, const_cast<MonsterData&>(species), evolve);
}

const platform::Template& MonsterTemplates::Find(Kind kind, MonsterData& species, bool evolve) {
    Key key{kind, species.idMonster, evolve};
    auto it = templates.find(key);
    // Build finishes before the entry is inserted, and a std::map does not move its elements, so
    // references returned earlier stay valid when more templates are added.
    if (it == templates.end()) it = templates.emplace(key, Build(kind, species, evolve)).first;
    return it->second;
}

Node* MonsterTemplates::BuildBody(platform::Scene& scene, Node* parent, const MonsterData& species, bool evolve,
                                  const std::string& name) {
    Node* root = scene.CreateNode(name, parent);
    Node* modelNode = scene.CreateNode(ModelNode, root);
    auto& model = modelNode->AddComponent<platform::Model>();
    // The parts must be in place before the bounds are read below, since the start points are
    // derived from them.
    model.parts = species.GetLook(evolve);
    // Bullets leave from the front of the model at about its middle height; the
    // two-shot variants fire from its two sides.
    const Vector3 lo = model.BoundsMin(), hi = model.BoundsMax();
    // Measured from the model's lowest point, not from the root: a model reaching from y 0 to y 2
    // shoots from 1.2.
    const float height = lo.y + (hi.y - lo.y) * 0.6f;
    const float front = hi.z;
    if (species.variant == MonsterVariant::Standard) {
        scene.CreateNode(BulletPoint, root)->SetLocalPosition({0.0f, height, front});
    } else {
        // Each side point sits at 30% of the full width from the centre line: a model 1 unit wide
        // fires from x 0.3 and x -0.3.
        const float side = (hi.x - lo.x) * 0.3f;
        scene.CreateNode(BulletPoint, root)->SetLocalPosition({side, height, front});
        scene.CreateNode(SecondBulletPoint, root)->SetLocalPosition({-side, height, front});
    }
    return root;
}

platform::Template MonsterTemplates::Build(Kind kind, MonsterData& species, bool evolve) {
    // A pointer is captured instead of a copy, so an object built later reads the species as it is
    // then.
    MonsterData* data = &species;
    switch (kind) {
        case Kind::Wild: {
            // Fetched before the template is made, so the function captures a finished controller
            // and needs no access to the caches.
            const platform::AnimatorController* controller = &GetAnimatorController(species, evolve);
            return platform::Template(PrefabName("Wild", species.idMonster, evolve),
                                      [data, evolve, controller](platform::Scene& scene, Node* parent) {
                                          Node* root = BuildBody(scene, parent, *data, evolve, data->GetName(evolve));
                                          root->SetTag(Tags::Monster);
                                          // The cast holds as long as each class AddWild can add
                                          // derives from EnemyMonster; a new variant class has to
                                          // keep to that.
                                          auto& monster = static_cast<EnemyMonster&>(AddWild(*root, data->variant));
                                          // The species and the start point are set before
                                          // CreatePrefab, which prepares the component from what
                                          // it already holds.
                                          monster.dataMonster = data;
                                          monster.posSpawnBullet = root->FindChild(BulletPoint);
                                          monster.CreatePrefab(evolve, *controller);
                                          return root;
                                      });
        }
        case Kind::Pet: {
            const platform::AnimatorController* controller = &GetAnimatorController(species, evolve);
            return platform::Template(PrefabName("Pet", species.idMonster, evolve),
                                      [data, evolve, controller](platform::Scene& scene, Node* parent) {
                                          Node* root = BuildBody(scene, parent, *data, evolve, data->GetName(evolve));
                                          // As for the wild kind, the classes AddPet can add have
                                          // to derive from Pet.
                                          auto& pet = static_cast<Pet&>(AddPet(*root, data->variant));
                                          pet.dataMonster = data;
                                          pet.posSpawnBullet = root->FindChild(BulletPoint);
                                          pet.CreatePrefab(evolve, *controller);
                                          return root;
                                      });
        }
        case Kind::Tame:
            // The preview has a model and a view component but no combat component, start points
            // or controller, so it skips BuildBody.
            return platform::Template(PrefabName("Tame", species.idMonster, evolve),
                                      [data, evolve](platform::Scene& scene, Node* parent) {
                                          Node* root = scene.CreateNode("Tame " + data->GetName(evolve), parent);
                                          Node* modelNode = scene.CreateNode(ModelNode, root);
                                          modelNode->AddComponent<platform::Model>().parts = data->GetLook(evolve);
                                          root->AddComponent<Monster3DView>();
                                          return root;
                                      });
        case Kind::Bullet: {
            // Copied by value, so unlike the other kinds a bullet template keeps the speed, stop
            // distance and look from the moment it was first asked for.
            const BulletInfo info = *species.Bullet(evolve);
            // Points at the member itself, which keeps its address because this class cannot be
            // copied.
            const platform::Template* explo = &impact;
            return platform::Template(PrefabName("Bullet", species.idMonster, evolve),
                                      [info, explo, name = PrefabName("Bullet", species.idMonster, evolve)](
                                          platform::Scene& scene, Node* parent) {
                                          Node* root = scene.CreateNode(name, parent);
                                          auto& model = root->AddComponent<platform::Model>();
                                          // A bullet carries its model on the root node, without
                                          // the "Model" child that the other kinds have.
                                          model.parts = info.look;
                                          model.castShadow = false;
                                          auto& bullet = root->AddComponent<BulletMonster>();
                                          bullet.speed = info.speed;
                                          bullet.distanceStop = info.distanceStop;
                                          bullet.explo = explo;
                                          return root;
                                      });
        }
    }
    // Each enumerator returns above; this satisfies the signature for a value outside the enum.
    return {};
}

}  // namespace game
