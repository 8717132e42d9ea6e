#pragma once

#include "platform/math/Vector3.h"
#include "platform/render/ModelPart.h"
#include "platform/sdl/Mat4.h"
#include "platform/sdl/View.h"

namespace platform::sdl {

// Which of the PrimitiveMeshes levels a part is drawn with, from how many pixels
// it spans on screen. The small parts of small models (eyes, ears, legs a few
// pixels across) were most of a frame's vertex work on a software rasteriser, for
// facets nobody could see; each level keeps the outline within about a pixel.
class MeshDetail {
public:
    explicit MeshDetail(const View& view);

    // `world` places the unit shape (without its size), `size` stretches it.
    int Level(PrimitiveShape shape, const Mat4& world, Vector3 size) const;

    // The radius on screen (pixels) from which a part gets the finest mesh, and
    // from which it gets the middle one.
    static constexpr float FinestFrom = 18.0f;
    static constexpr float MiddleFrom = 6.0f;

private:
    Vector3 eye;
    Vector3 forward;             // the way the view looks, normalised
    float pixelsPerUnit = 1.0f;  // screen pixels per world unit, one unit in front of the eye
};

}  // namespace platform::sdl
