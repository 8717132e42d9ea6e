/*
 * Sets up a ground block in one call: the layer, a collider of the full size, and a model of two
 * stacked boxes that together fill that size.
 */
#include "world/GroundBox.h"

#include "platform/physics/Collider.h"
#include "platform/render/Model.h"
#include "platform/scene/Node.h"

namespace game {

GroundBox& GroundBox::Add(platform::Node& node, platform::Vector3 size, platform::Color top, platform::Color side) {
    node.SetLayer(Layer);
    auto& ground = node.AddComponent<GroundBox>();
    ground.size = size;
    platform::Collider::AddBox(node, size, false);
    auto& model = node.AddComponent<platform::Model>();
    model.castShadow = false;
    constexpr float Grass = 0.12f;  // the coloured top layer, world units
    platform::ModelPart earth;
    earth.shape = platform::PrimitiveShape::Box;
    // With size.y = 1 the earth is 0.88 high and spans -0.5 to 0.38, the grass 0.38 to 0.5. A
    // size.y of 0.12 or less would leave the earth no height.
    earth.size = {size.x, size.y - Grass, size.z};
    earth.position = {0, -Grass * 0.5f, 0};
    earth.color = side;
    platform::ModelPart grass;
    grass.shape = platform::PrimitiveShape::Box;
    grass.size = {size.x, Grass, size.z};
    grass.position = {0, size.y * 0.5f - Grass * 0.5f, 0};
    grass.color = top;
    model.parts = {earth, grass};
    return ground;
}

}  // namespace game
