/*
 * Runs the collection list: it has each map section make its boxes, stacks the sections in one
 * scrolling column, and refreshes, finds or scrolls to boxes on request. Init must come first,
 * since the other methods search the boxes it causes to be made. Boxes are found in two steps, by
 * map group and then by monster id, and player data is read from GameManager at the time of each
 * call.
 */
#include "ui/MyCollection.h"

#include "core/GameManager.h"
#include "data/MonsterData.h"
#include "data/MySquad.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/BoxPet.h"
#include "ui/ScreenLayout.h"
#include "ui/MapCollectionUI.h"
#include "ui/Unlock.h"

#include <algorithm>

namespace game {

void MyCollection::Init() {
    // The boxes are made once a run; a second start of play only shows them afresh.
    GameManager* gm = GameManager::ins;
    // Later calls reuse the existing boxes and pass them the current records; the sections are not
    // laid out again.
    if (built) {
        if (gm == nullptr) return;
        for (MapCollectionUI* map : allMapCollection) {
            if (map == nullptr) continue;
            for (BoxPet* box : map->allBoxPetsInMap) {
                if (box->monsterData == nullptr) continue;
                const auto id = static_cast<size_t>(box->monsterData->idMonster);
                box->OnShowCollection(gm->monsterDatas[id], gm->myCollectionDatas[id]);
            }
        }
        return;
    }
    built = true;
    for (MapCollectionUI* map : allMapCollection) {
        if (map != nullptr) map->InitMonsterCollection();
    }
    // Has to follow the loop above, because a section's height depends on how many boxes it made.
    LayOutSections();
}

void MyCollection::LayOutSections() {
    float top = 0.0f;
    for (MapCollectionUI* map : allMapCollection) {
        if (map == nullptr) continue;
        auto* r = map->GetNode().GetComponent<platform::ui::RectTransform>();
        const float height = map->Height();
        // An empty section has height 0, so it is hidden and takes no room in the column.
        map->GetNode().SetActive(height > 0.0f);
        if (r != nullptr) {
            // Sections hang below one another, so the running total is negated: after sections of
            // 680 and 390, the third sits at y = -1070.
            r->SetAnchoredPosition({0.0f, -top});
            r->sizeDelta = {r->sizeDelta.x, height};
        }
        top += height;
    }
    if (content != nullptr) {
        // The content becomes as tall as all the sections together, and the list returns to its
        // top.
        content->sizeDelta = {content->sizeDelta.x, top};
        content->SetAnchoredPosition({0.0f, 0.0f});
    }
}

void MyCollection::UpdateCollection() {
    for (MapCollectionUI* map : allMapCollection) {
        if (map == nullptr) continue;
        for (BoxPet* box : map->allBoxPetsInMap) box->UpdateInfoCollection();
    }
    GameManager* gm = GameManager::ins;
    if (gm == nullptr) return;
    // Runs after the refresh loop and only ever sets the mark, never clears it. Locked slots and
    // slots whose idPet is outside monsterDatas are passed over.
    for (const MySquad& slot : gm->squadPetUse) {
        if (!slot.unlock || slot.idPet < 0 || static_cast<size_t>(slot.idPet) >= gm->monsterDatas.size()) continue;
        BoxPet* box = GetBoxPet(&gm->monsterDatas[static_cast<size_t>(slot.idPet)]);
        if (box != nullptr && box->petUnlock != nullptr) box->petUnlock->Used(true);
    }
}

void MyCollection::UnlockNewMonster(GroupMap groupMap, int idMonster) {
    GameManager* gm = GameManager::ins;
    // The id indexes both lists, so it must fit in each before either is read.
    if (gm == nullptr || idMonster < 0 || static_cast<size_t>(idMonster) >= gm->monsterDatas.size() ||
        static_cast<size_t>(idMonster) >= gm->myCollectionDatas.size()) {
        return;
    }
    auto map = std::find_if(allMapCollection.begin(), allMapCollection.end(),
                            [groupMap](const MapCollectionUI* m) { return m != nullptr && m->groupMap == groupMap; });
    if (map == allMapCollection.end()) return;
    for (BoxPet* box : (*map)->allBoxPetsInMap) {
        if (box->monsterData != nullptr && box->monsterData->idMonster == idMonster) {
            box->OnShowCollection(gm->monsterDatas[static_cast<size_t>(idMonster)],
                                  gm->myCollectionDatas[static_cast<size_t>(idMonster)]);
            return;
        }
    }
}

BoxPet* MyCollection::GetBoxPet(const MonsterData* data) const {
    if (data == nullptr) return nullptr;
    auto map = std::find_if(allMapCollection.begin(), allMapCollection.end(), [data](const MapCollectionUI* m) {
        return m != nullptr && m->groupMap == data->owenByMap;
    });
    if (map == allMapCollection.end()) return nullptr;
    for (BoxPet* box : (*map)->allBoxPetsInMap) {
        // Compares ids rather than addresses, so any MonsterData with the right id and group finds
        // the box.
        if (box->monsterData != nullptr && box->monsterData->idMonster == data->idMonster) return box;
    }
    return nullptr;
}

bool MyCollection::ScrollToGroup(GroupMap groupMap) {
    if (content == nullptr) return false;
    float top = 0.0f;
    for (MapCollectionUI* map : allMapCollection) {
        if (map == nullptr) continue;
        if (map->groupMap == groupMap) {
            // An empty group has nothing to scroll to, so the list stays where it is and the
            // caller is told so.
            if (map->allBoxPetsInMap.empty()) return false;
            if (scroll != nullptr) scroll->StopMovement();
            // Content goes back to the start first, so that top is measured from there and not
            // from wherever the player had scrolled.
            content->SetAnchoredPosition({0.0f, 0.0f});
            if (scroll != nullptr) scroll->MoveContent({0.0f, top});
            return true;
        }
        // This sum must match the one in LayOutSections, or the scroll would land beside the
        // section instead of on it.
        top += map->Height();
    }
    return false;
}

void MyCollection::Active(bool value) {
    // The node is switched on before the slide starts, so the panel is visible while it moves in.
    GetNode().SetActive(value);
    if (value) {
        ScreenLayout::SlideY(rect, SlideOffset, 0.0f, SlideSeconds, {});
    } else if (rect != nullptr) {
        // Hiding at once also drops a slide still running on the rectangle, so it does not go on
        // moving a hidden panel.
        GetScene().GetTweens().KillTarget(rect);
    }
}

void MyCollection::Hide() {
    platform::Node* node = &GetNode();
    // Starting from the present y lets a panel that is still sliding in turn back without a jump.
    // The node is switched off in the completion callback, since doing it now would hide the
    // slide.
    ScreenLayout::SlideY(rect, rect != nullptr ? rect->AnchoredPosition().y : 0.0f, SlideOffset, SlideSeconds,
          [node] { node->SetActive(false); });
}

}  // namespace game
