/*
 * Sweeps the easing function over its whole enumeration for properties that hold for each kind,
 * then pins single kinds to values worked out by hand. The sweep would notice a kind that jumps or
 * misses its ends, the table one that has the wrong shape.
 */
#include "engine/core/Ease.h"
#include "engine/core/EnumNames.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Engine;

TEST(Ease, EveryKindRunsFromZeroToOneWithoutJumpsAndStaysFiniteBeyond) {
    // The loop below counts to a written 30, so this stops the test as soon as the last kind has
    // another number.
    ASSERT_EQ(static_cast<int>(EaseKind::InOutBounce), 30);
    for (int number = 0; number <= 30; ++number) {
        const auto kind = static_cast<EaseKind>(number);
        SCOPED_TRACE(EnumName(kind));
        EXPECT_EQ(Ease(kind, 0), 0);
        EXPECT_EQ(Ease(kind, 1), 1);
        // Steps of 0.0005 that may differ by 0.04 allow a slope of up to 80, steep enough for the
        // elastic kinds but not for a break in the curve.
        for (float step = 0; step < 2000; ++step)
            ASSERT_NEAR(Ease(kind, step / 2000), Ease(kind, (step + 1) / 2000), 0.04) << step;
        for (const float ratio : {-2.f, 1.01f, 3.f})
            EXPECT_TRUE(std::isfinite(Ease(kind, ratio)));
    }
}

TEST(Ease, KnownValuesWithinAndBeyondTheRange) {
    // InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625. OutBack with an overshoot of 0 is a plain cubic,
    // 1 - 0.5^3 = 0.875.
    const struct {
        EaseKind kind;
        float ratio, overshoot, value;
    } cases[] = {{EaseKind::Linear, 1.5f, 1, 1.5f},
                 {EaseKind::InQuad, 2, 1, 4},
                 {EaseKind::OutQuad, 2, 1, 0},
                 {EaseKind::OutSine, 0.5f, 1, 0.7071f},
                 {EaseKind::InOutCubic, 0.25f, 1, 0.0625f},
                 {EaseKind::OutBack, 0.58f, 1, 1.1f},
                 {EaseKind::OutBack, 0.5f, 0, 0.875f},
                 {EaseKind::OutBounce, 1.5f / 2.75f, 1, 0.75f},
                 {EaseKind::InOutBack, 0.3f, 1, -0.0788f},
                 {EaseKind::InOutElastic, 0.3f, 1, 0.0239f}};
    for (const auto& c : cases)
        EXPECT_NEAR(Ease(c.kind, c.ratio, c.overshoot), c.value, 1e-3) << EnumName(c.kind);
}
