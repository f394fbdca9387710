/*
 * Checks the tutorial mask that claims touches outside a ring, and the arrow shown beside it.
 * Tests show the mask through point(), then tap and ask whether the mask claimed the touch. An
 * unclaimed touch on the ring goes on to the game and also fires the stored callback. The mask is
 * a singleton, and each show first clears the callback and flags of the last one, so both must be
 * set after it.
 */
#include "ui/novice/MaskLayer.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "shared/Retainer.h"
#include "shared/function.h"
#include "support/UiScene.h"
#include "testing/ActionQueries.h"
#include "testing/EngineFixture.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/novice/NoviceArrow.h"

namespace {

using engine::testing::TouchInput;
using ui::novice::MaskLayer;

struct Counter {
    int calls = 0;
    void on() { ++calls; }
    // Resets the mask from inside its own callback, which drops the stored callback while it is
    // still running.
    void onReset() {
        ++calls;
        MaskLayer::getInstance()->resetMask();
    }
};

class MaskLayerTest : public support::UiSceneTest {
protected:
    // Fetched when the fixture is constructed; after destroyInstance() it no longer refers to the
    // current layer.
    MaskLayer* mask = MaskLayer::getInstance();

    // Whether the mask claimed a touch down at that point.
    bool claims(const engine::Point& at) {
        // Sends a whole tap, so a hit on the ring also fires the callback. The result is false
        // both when the mask declined the touch and when it was never offered it.
        bool claimed = false;
        for (const auto& offer : TouchInput::tap(at).offers)
            if (offer.handler == mask) claimed = offer.claimed;
        return claimed;
    }
    // Ring at (300, 200) and arrow 60 to its right, with no target and no following.
    void point(ui::novice::CircleEffect ring, bool swallow = true) {
        mask->show(nullptr, "novice_test", 1, ring, engine::Point(300, 200), engine::Point(360, 200), swallow, false);
    }
};

TEST_F(MaskLayerTest, TheFilterPassesOnlyTheRingSquare) {
    struct Case {
        const char* name;
        ui::novice::CircleEffect ring;
        bool swallow;
        bool blockAll;
        engine::Point at;
        bool claimed;
    };
    // At scale 1.0 the half side is 58: the corner (358, 142) passes, which a circle would not
    // allow, and 359 is claimed. At 0.7 it is 40.6, so 340 passes and 342 doesn't.
    const Case cases[] = {
        {"swallow off", ui::novice::CIRCLE_EFFECT_2, false, false, {10, 10}, false},
        {"block all, on the ring", ui::novice::CIRCLE_EFFECT_2, true, true, {300, 200}, true},
        {"no ring", ui::novice::CIRCLE_EFFECT_NONE, true, false, {300, 200}, true},
        {"scale 1.0, edge", ui::novice::CIRCLE_EFFECT_2, true, false, {358, 142}, false},
        {"scale 1.0, outside", ui::novice::CIRCLE_EFFECT_2, true, false, {359, 200}, true},
        {"scale 0.7, inside", ui::novice::CIRCLE_EFFECT_1, true, false, {340, 200}, false},
        {"scale 0.7, outside", ui::novice::CIRCLE_EFFECT_1, true, false, {342, 200}, true},
    };
    for (const Case& c : cases) {
        point(c.ring, c.swallow);
        // Set after point(), because showing the mask turns the flag off again.
        mask->blockAllTouches = c.blockAll;
        EXPECT_EQ(claims(c.at), c.claimed) << c.name;
    }
}

TEST_F(MaskLayerTest, TheCallbackFiresOnTheRingAndSurvivesAReset) {
    Counter counter;
    point(ui::novice::CIRCLE_EFFECT_2);
    mask->addCallback(shared::bind(&Counter::onReset, &counter));
    EXPECT_TRUE(claims({500, 500}));
    EXPECT_EQ(counter.calls, 0) << "outside";
    // The touch still passes through, even though the callback took the mask down while it was
    // being handled.
    EXPECT_FALSE(claims({300, 200}));
    EXPECT_EQ(counter.calls, 1);
    EXPECT_FALSE(mask->isShown()) << "the callback reset the mask";

    point(ui::novice::CIRCLE_EFFECT_2);
    mask->addCallback(shared::bind(&Counter::on, &counter));
    EXPECT_FALSE(claims({300, 200}));
    EXPECT_FALSE(claims({300, 200}));
    // One call from the first half and two from the taps here.
    EXPECT_EQ(counter.calls, 3) << "the callback stays stored";
}

TEST_F(MaskLayerTest, AShowResetsTheLastOne) {
    Counter counter;
    point(ui::novice::CIRCLE_EFFECT_2);
    mask->addCallback(shared::bind(&Counter::on, &counter));
    mask->blockAllTouches = true;
    point(ui::novice::CIRCLE_EFFECT_2);
    EXPECT_FALSE(mask->blockAllTouches);
    EXPECT_FALSE(claims({300, 200}));
    EXPECT_EQ(counter.calls, 0) << "the old callback was dropped";

    // A bare mask has no ring to let touches through, so it claims the tap and has no place where
    // the callback could fire.
    mask->showMask(nullptr);
    mask->addCallback(shared::bind(&Counter::on, &counter));
    EXPECT_TRUE(mask->isBare());
    EXPECT_TRUE(claims({300, 200}));
    EXPECT_EQ(counter.calls, 0) << "a bare mask fires nothing";
}

TEST_F(MaskLayerTest, FollowingEndsWhenTheTargetGoes) {
    engine::Node* target = engine::Node::create();
    target->setPosition(100, 100);
    scene->addChild(target);
    // Ring and arrow start 50 apart, and following keeps that offset: the target at (200, 120)
    // puts the arrow at (200, 170).
    mask->show(target, "novice_test", 0, ui::novice::CIRCLE_EFFECT_2, engine::Point(100, 100), engine::Point(100, 150),
               true, true);
    target->setPosition(200, 120);
    engine::testing::TestClock::runFrames(1);
    EXPECT_EQ(mask->getRing()->getPosition(), engine::Point(200, 120));
    EXPECT_EQ(mask->getArrow()->getPosition(), engine::Point(200, 170));
    target->removeFromParent();
    // The loss is noticed on the next frame; the target is then dropped, and the ring stays where
    // it last stood.
    engine::testing::TestClock::runFrames(1);
    EXPECT_EQ(mask->getTarget(), nullptr);
    EXPECT_FALSE(mask->isFollowing());
    EXPECT_EQ(mask->getRing()->getPosition(), engine::Point(200, 120));
}

TEST_F(MaskLayerTest, DestroyTakesTheLayerOutOfItsScene) {
    const std::size_t before = scene->getChildren().size();
    point(ui::novice::CIRCLE_EFFECT_2);
    ASSERT_EQ(mask->getParent(), scene);
    MaskLayer::destroyInstance();
    EXPECT_EQ(scene->getChildren().size(), before);
    // A second call finds no layer and must do nothing; the next getInstance() creates one.
    MaskLayer::destroyInstance();
    EXPECT_NE(MaskLayer::getInstance(), nullptr) << "a fresh one";
}

TEST(NoviceArrowTest, DirectionsAndOneAnimation) {
    // A plain TEST has no fixture, so the engine is set up here. It is declared first to be
    // destroyed last, after the arrow has been released.
    engine::testing::EngineFixture engineState;
    ui::novice::NoviceArrow* arrow = ui::novice::NoviceArrow::create();
    shared::Retainer hold(arrow);
    struct Case {
        std::uint8_t direction;
        float rotation;
        engine::Point at;
    };
    // Direction 7 is out of range and is treated like 3.
    const Case cases[] = {{0, 90, {0, 100}}, {1, 180, {50, 0}}, {2, -90, {0, -50}}, {3, 0, {-100, 0}}, {7, 0, {-100, 0}}};
    for (const Case& c : cases) {
        arrow->setArrow("", c.direction);
        EXPECT_EQ(arrow->getSprite()->getRotation(), c.rotation) << int{c.direction};
        EXPECT_EQ(arrow->getSprite()->getPosition(), c.at) << int{c.direction};
    }
    arrow->playArrowEff();
    // Playing twice must not stack animations, so the sprite has at most one action.
    arrow->playArrowEff();
    EXPECT_TRUE(arrow->isPlaying());
    EXPECT_LE(engine::testing::actionsOf(arrow->getSprite()).size(), 1u);
}

}  // namespace
