#include "platform/ui/Image.h"

#include <gtest/gtest.h>

using namespace platform;
using ui::FillMethod;

namespace {

TEST(ImageFill, MethodsOriginsAndDirections) {
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        Vector2 uv;
        bool covered;
    } cases[] = {
        {FillMethod::None, 0, true, 0.0f, {0.9f, 0.9f}, true},  // no fill method ignores the amount
        {FillMethod::Horizontal, 0, true, 0.25f, {0.2f, 0.5f}, true},
        {FillMethod::Horizontal, 0, true, 0.25f, {0.3f, 0.5f}, false},
        {FillMethod::Horizontal, 1, true, 0.25f, {0.8f, 0.5f}, true},  // from the right
        {FillMethod::Horizontal, 1, true, 0.25f, {0.7f, 0.5f}, false},
        {FillMethod::Vertical, 0, true, 0.5f, {0.5f, 0.4f}, true},
        {FillMethod::Vertical, 1, true, 0.5f, {0.5f, 0.4f}, false},  // from the top
        {FillMethod::Horizontal, 0, true, 0.0f, {0.0f, 0.5f}, true},  // the left edge itself
        {FillMethod::Horizontal, 0, true, 0.0f, {0.01f, 0.5f}, false},
        // Radial from the top, clockwise: a quarter covers the upper right only.
        {FillMethod::Radial360, 2, true, 0.25f, {0.7f, 0.7f}, true},
        {FillMethod::Radial360, 2, true, 0.25f, {0.3f, 0.7f}, false},
        {FillMethod::Radial360, 2, true, 0.25f, {0.7f, 0.3f}, false},
        // Counter-clockwise from the top covers the upper left instead.
        {FillMethod::Radial360, 2, false, 0.25f, {0.3f, 0.7f}, true},
        {FillMethod::Radial360, 2, false, 0.25f, {0.7f, 0.7f}, false},
        // From the bottom, clockwise, three quarters: all but the lower right.
        {FillMethod::Radial360, 0, true, 0.75f, {0.3f, 0.3f}, true},
        {FillMethod::Radial360, 0, true, 0.75f, {0.7f, 0.7f}, true},
        {FillMethod::Radial360, 0, true, 0.75f, {0.7f, 0.3f}, false},
        {FillMethod::Radial360, 0, true, 0.0f, {0.5f, 0.9f}, false},
        {FillMethod::Radial360, 0, true, 1.0f, {0.7f, 0.3f}, true},
    };
    for (const auto& c : cases) {
        ui::Image image;
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.SetFillAmount(c.amount);
        EXPECT_EQ(image.FillCovers(c.uv), c.covered)
            << "method " << static_cast<int>(c.method) << " origin " << c.origin << " cw " << c.clockwise
            << " amount " << c.amount << " at " << c.uv.x << "," << c.uv.y;
    }
}

TEST(ImageFill, AmountIsClampedAndNeverNaN) {
    ui::Image image;
    image.SetFillAmount(1.7f);
    EXPECT_EQ(image.FillAmount(), 1.0f);
    image.SetFillAmount(-0.2f);
    EXPECT_EQ(image.FillAmount(), 0.0f);
    // A health bar divided by a zero maximum must not poison the renderer.
    image.SetFillAmount(0.0f / 0.0f);
    EXPECT_EQ(image.FillAmount(), 0.0f);
}

}  // namespace
