#include "ui/BoxMonsterMap.h"

#include "data/DataMyCollection.h"
#include "data/MonsterData.h"
#include "platform/scene/Node.h"
#include "platform/ui/ModelView.h"

namespace game {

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
