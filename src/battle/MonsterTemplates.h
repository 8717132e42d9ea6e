#pragma once

#include "platform/anim/AnimatorController.h"
#include "platform/pool/Template.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace platform {
class Node;
class Scene;
}  // namespace platform

namespace game {

class MonsterData;
struct MonsterAnim;

// The object templates of every species and stage, built from the catalogue's
// looks and timings the first time each is asked for: the wild monster, the pet,
// the model of the 3D preview, the bullet and the animation controller.
//
// A monster's node holds its kind's component (by the species' variant), a
// navigation agent and an animator; its model is a child ("Model"), and its bullets
// start at the children "posSpawnBullet" (and "posSpawn2" for the two-shot
// variants) at the front of the model.
class MonsterTemplates {
public:
    MonsterTemplates();
    ~MonsterTemplates();
    MonsterTemplates(const MonsterTemplates&) = delete;
    MonsterTemplates& operator=(const MonsterTemplates&) = delete;

    const platform::Template& GetMonsterPrefab(MonsterData& species, bool evolve);
    const platform::Template& GetPetPrefab(MonsterData& species, bool evolve);
    const platform::Template& GetPrefabTame(MonsterData& species, bool evolve);
    // None for a stage that does not shoot.
    const platform::Template* Bullet(const MonsterData& species, bool evolve);
    const platform::AnimatorController& GetAnimatorController(const MonsterData& species, bool evolve);

    // The animation set of a stage: "Idle" and "Run" by the bool "Move", "Attack"
    // with a "DealDamage" event at each hit time, and "Fall" by its trigger.
    static platform::AnimatorController BuildController(const std::string& name, const MonsterAnim& anim);

    static std::string PrefabName(const char* kind, int idMonster, bool evolve);

private:
    enum class Kind { Wild, Pet, Tame, Bullet };
    using Key = std::tuple<Kind, int, bool>;

    const platform::Template& Find(Kind kind, MonsterData& species, bool evolve);
    platform::Template Build(Kind kind, MonsterData& species, bool evolve);
    // The node every monster template shares: model child and bullet start points.
    static platform::Node* BuildBody(platform::Scene& scene, platform::Node* parent, const MonsterData& species,
                                     bool evolve, const std::string& name);

    std::map<Key, platform::Template> templates;
    std::map<std::pair<int, bool>, std::unique_ptr<platform::AnimatorController>> controllers;
    platform::Template impact;  // the bullets' impact effect
};

}  // namespace game
