#pragma once

#include "platform/scene/Scene.h"
#include "platform/scene/UpdateGroup.h"

namespace testsupport {

// Runs the scene phases the way the game's frame does, without the game.
inline void Frame(platform::Scene& scene, float dt) {
    float step = scene.GetClock().Advance(dt);
    scene.RunStarts();
    for (int g = 0; g < static_cast<int>(platform::UpdateGroup::Count); ++g) {
        scene.Update(static_cast<platform::UpdateGroup>(g), step);
    }
    scene.ResumeRoutines();
    scene.TickTweens(step);
    scene.LateUpdate(step);
    scene.TickPools();
    scene.FlushDestroyed();
}

}  // namespace testsupport
