#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Behaviour.h"

#include <string>

namespace platform {
class Node;
class Scene;
}  // namespace platform

namespace game {

class DataMyCollection;
class Lock;
class MonsterData;
class Unlock;
struct MySquad;

// A box of the inventory screen showing one monster: a squad slot (BoxTeam), a
// species of the collection (BoxCollection) or the monster picked for the squad.
// It shows either its Unlock look (the monster) or its Lock look (a locked slot,
// a species not owned).
class BoxPet : public platform::Behaviour {
public:
    DataMyCollection* dataMyCollection = nullptr;
    MonsterData* monsterData = nullptr;
    Lock* petLock = nullptr;
    Unlock* petUnlock = nullptr;

    // The box's tap action.
    virtual void SelectPet() {}

    void OnShowMyTeam(MySquad& mySquad, int levelHighest);
    void OnShowCollection(MonsterData& monster, DataMyCollection& dataCollection);
    // Refreshes an owned species' picture, frame, health and level, and marks it free.
    void UpdateInfoCollection();
    // Shows the monster of another box.
    void Replace(const BoxPet& boxCollection);

    // What the box kind puts in its locked look.
    enum class LockLook {
        Slot,     // a level requirement and an unlock button
        Species,  // a silhouette
    };
    // The views of a box under its node, which must already hold a RectTransform
    // of the box's size. The Unlock look's node is "BtnChoice" (the box's tap), the
    // Lock look's "Lock" (a slot's unlock button in it is "BtnUnlock").
    void BuildViews(platform::Scene& scene, platform::Vector2 size, LockLook lockLook);

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }

protected:
    // The monster in the Unlock look: picture of its form, frame, health and level.
    void ShowMonster();
    void ShowLocked(bool locked);
};

}  // namespace game
