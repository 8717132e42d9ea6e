#pragma once

#include "platform/math/Vector3.h"
#include "platform/render/ModelPart.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

// A 3D model drawn inside a widget's rectangle, lit like the world and fitted to
// the rectangle: icons, portraits and turning previews. It draws either its own `parts` or every active Model under `source`
// (in the source node's own space), seen from the front (+z faces the viewer).
// The color's alpha and the CanvasGroups fade it; color tints it.
//
//   auto& icon = node->AddComponent<ui::ModelView>();
//   icon.parts = species.look;          // the same parts the world model uses
//   icon.rotation = {12, -25, 0};       // a three-quarter view of its face
//   icon.spinSpeed = 30;                // degrees per second, on game time
class ModelView : public Graphic {
public:
    ModelView() { raycastTarget = false; }

    ModelParts parts;
    NodeRef source;                    // when set, draws its Models instead of parts
    Vector3 rotation{12.0f, -25.0f, 0.0f};  // Euler degrees applied to the model
    Vector3 offset;                    // model-space shift (a species' preview offset)
    float zoom = 1.0f;                 // 1 fits the model's bounds to the rectangle
    float spinSpeed = 0.0f;            // degrees per second about the model's up axis

    void Update(float dt) override { rotation.y += spinSpeed * dt; }
};

}  // namespace platform::ui
