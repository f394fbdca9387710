/*
 * Checks the two fades that run on one node but change the opacity of another, given at creation.
 * Each is started, then set to sample times by hand, without a running scheduler.
 */
#include "ui/itemeffect/FxAlphaTo.h"

#include <gtest/gtest.h>

#include "engine/Sprite.h"
#include "testing/EngineFixture.h"

namespace {

using ui::itemeffect::FxAlphaBy;
using ui::itemeffect::FxAlphaTo;

TEST(FxAlphaToTest, FadesAnotherNodeAtSampleTimes) {
    engine::testing::EngineFixture fixture;
    engine::Sprite* target = engine::Sprite::create();
    engine::Sprite* faded = engine::Sprite::create();
    faded->setOpacity(200);
    struct Case {
        float t;
        int opacity;
    };
    FxAlphaTo* fade = FxAlphaTo::create(1, 0, faded);
    fade->startWithTarget(target);
    for (const Case& c : {Case{0, 200}, Case{0.5f, 100}, Case{0.75f, 50}, Case{1, 0}}) {
        SCOPED_TRACE(c.t);
        fade->update(c.t);
        EXPECT_EQ(faded->getOpacity(), c.opacity);
        EXPECT_EQ(target->getOpacity(), 255);
    }
    // Going back to 200 relies on the opacity read when `fade` was started, so reverse() comes
    // after the start.
    FxAlphaTo* back = fade->reverse();
    back->startWithTarget(target);
    back->update(1);
    EXPECT_EQ(faded->getOpacity(), 200);

    faded->setOpacity(100);
    FxAlphaBy* up = FxAlphaBy::create(1, 50, faded);
    up->startWithTarget(target);
    up->update(0.5f);
    EXPECT_EQ(faded->getOpacity(), 125);
    up->update(1);
    FxAlphaBy* down = up->reverse();
    down->startWithTarget(target);
    // 150 + 206 = 356, which as a byte is 100 again, the opacity before `up`.
    down->update(1);  // the change back is 100 - 150 as a byte: 206
    EXPECT_EQ(faded->getOpacity(), static_cast<uint8_t>(150 + 206));
}

}  // namespace
