#include "battle/TamePointer.h"

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace game {

void TamePointer::FillHeart(std::function<void()> complete) {
    platform::NodeRef self(&GetNode());
    GetScene().GetTweens().DelayedCall(FillSeconds, [self, complete = std::move(complete)] {
        if (self && complete) complete();
    });
}

}  // namespace game
