#pragma once

#include "data/GroupMap.h"
#include "platform/scene/Behaviour.h"

#include <vector>

namespace platform::ui {
class RectTransform;
class ScrollRect;
}  // namespace platform::ui

namespace game {

class BoxPet;
class MapCollectionUI;
class MonsterData;

// The collection panel: every species by map group, owned ones with their monster,
// the others as silhouettes, in one scrolling list.
class MyCollection : public platform::Behaviour {
public:
    static constexpr float SlideOffset = -900.0f;  // canvas units below its place
    static constexpr float SlideSeconds = 0.3f;

    std::vector<MapCollectionUI*> allMapCollection;  // one per map group, in list order
    platform::ui::RectTransform* rect = nullptr;     // the panel, slid in from below
    platform::ui::RectTransform* content = nullptr;  // the scrolling list holding the sections
    platform::ui::ScrollRect* scroll = nullptr;      // drags, flicks and the wheel move `content`

    // Builds every box; once, when the game has loaded the collection.
    void Init();
    // On every show: owned species refreshed and free, the squad's monsters marked used.
    void UpdateCollection();
    // A species just became owned: its box shows the monster.
    void UnlockNewMonster(GroupMap groupMap, int idMonster);
    // The collection box of a species, or none.
    BoxPet* GetBoxPet(const MonsterData* data) const;
    void Active(bool value);
    // Slides the panel away below and then switches it off.
    void Hide();
    // Scrolls the list so that the section of `groupMap` starts at its top (or as
    // near as the list's end allows). False when the group has no section.
    bool ScrollToGroup(GroupMap groupMap);

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }

private:
    void LayOutSections();

    bool built = false;
};

}  // namespace game
