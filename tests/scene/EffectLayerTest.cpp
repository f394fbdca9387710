/*
 * Sends synthetic touches to a layer that plays a spark where the screen is tapped, and reads the
 * result from the layer's one effect sprite: its position, its visibility and the actions running
 * on it. The fixture registers the picture, sheet and animation first and creates the layer on the
 * test scene last. Game time moves only when a test steps the clock, so a spark that was started
 * is still running when the next line checks it.
 */
#include "scene/EffectLayer.h"

#include <gtest/gtest.h>

#include "engine/FrameCache.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "support/LogLines.h"
#include "support/UiScene.h"
#include "testing/ActionQueries.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/Button.h"

namespace {

using engine::testing::TouchInput;

class EffectLayerTest : public support::UiSceneTest {
protected:
    EffectLayerTest() {
        engine::testing::registerImage("spark.png", 20, 20);
        engine::testing::registerSheet("spark.plist", {{"spark/0.png", {20, 20}, {20, 20}}});
        engine::FrameCache::getInstance()->addSheet("spark.plist");
        engine::testing::registerAnimation("effect/ui/djks", {"spark/0.png"}, {1}, 0.1f);
        layer = scene::EffectLayer::createToContainer(scene);
    }
    // Judged by the actions on the sprite, so a spark that was stopped by hand counts as not
    // playing even if the sprite is still visible.
    bool playing() const { return !engine::testing::actionsOf(layer->getEffectSprite()).empty(); }
    // The finger lifts where the move ended, so a spark that plays is expected at the end point
    // and not at the start.
    void drag(const engine::Point& from, const engine::Point& to) {
        TouchInput::touchDown(from);
        TouchInput::touchMove(to);
        TouchInput::touchUp(to);
    }

    scene::EffectLayer* layer = nullptr;
};

struct DragCase {
    const char* what;
    engine::Point to;
    bool plays;
};

TEST_F(EffectLayerTest, ASparkPlaysUnlessTheTouchMovedFarOnBothAxes) {
    // Each row starts at (300, 200). The offsets are (0, 0), (40, 5), (16, 16) and (20, 20); just
    // the last is beyond 16 on both axes, so it alone plays nothing.
    const DragCase cases[] = {
        {"a tap", {300, 200}, true},
        {"40 right and 5 up: one axis within 16", {340, 205}, true},
        {"16 by 16 is still a tap", {316, 216}, true},
        {"20 by 20 diagonally", {320, 220}, false},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.what);
        // No time passes between rows, so the spark of the row before would still be running and
        // the 20 by 20 row would wrongly read as playing.
        layer->getEffectSprite()->stopAllActions();
        drag({300, 200}, c.to);
        EXPECT_EQ(playing(), c.plays);
        // A refused touch leaves the sprite where an earlier row put it, so its position says
        // nothing there.
        if (c.plays) {
            EXPECT_EQ(layer->getEffectSprite()->getPosition(), c.to);
            EXPECT_TRUE(layer->getEffectSprite()->isVisible());
        }
    }
}

TEST_F(EffectLayerTest, ASecondTapRestartsAtItsPointAndTheSparkHidesWhenDone) {
    TouchInput::tap({100, 100});
    engine::testing::TestClock::step(0.05f);
    TouchInput::tap({500, 300});
    EXPECT_EQ(layer->getEffectSprite()->getPosition(), engine::Point(500, 300));
    // One action means the second tap replaced the first run instead of adding a second one to the
    // same sprite.
    EXPECT_EQ(engine::testing::actionsOf(layer->getEffectSprite()).size(), 1u);
    engine::testing::TestClock::advance(0.5f);
    EXPECT_FALSE(layer->getEffectSprite()->isVisible());
}

TEST_F(EffectLayerTest, ButtonsBelowStillGetTheirClicks) {
    struct Clicks {
        void on(engine::Object*) { ++count; }
        int count = 0;
    } clicks;
    engine::Sprite* face = engine::Sprite::create();
    // The rectangle gives the face a size of 100 by 60 without any image, so the tap has an area
    // to hit.
    face->setTextureRect(engine::Rect(0, 0, 100, 60));
    ui::Button* button = ui::Button::create(face, nullptr, shared::bind(&Clicks::on, &clicks));
    button->setPosition(480, 320);
    scene->addChild(button);
    TouchInput::tap({480, 320});
    EXPECT_EQ(clicks.count, 1);
    // Both results are needed: the layer must see the touch and still let it through to the
    // button.
    EXPECT_TRUE(playing());
}

TEST_F(EffectLayerTest, TheTouchPointIsADebugLineOffByDefault) {
    // Lines logged before this point must not count as coming from the tap.
    engine::logcapture::clear();
    TouchInput::tap({300, 200});
    EXPECT_FALSE(support::loggedStartingWith("x=")) << "every touch would fill the log";
    engine::setDebugLog(true);
    TouchInput::tap({300, 200});
    EXPECT_TRUE(support::logged("x=300.000000,y=200.000000"));
}

TEST_F(EffectLayerTest, ANullContainerGetsNoLayer) { EXPECT_EQ(scene::EffectLayer::createToContainer(nullptr), nullptr); }

}  // namespace
