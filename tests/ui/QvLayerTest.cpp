/*
 * Feeds timed touches to a layer that sorts them into taps, double taps, long taps and swipes. A
 * recording subclass turns each gesture callback into a line of text, so the tests check kind,
 * place, order and number at once. A tap is held back until it is clear that no other follows, so
 * the clock has to run on after the release before the lines are read.
 */
#include "ui/QvLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Clock.h"
#include "engine/Scene.h"
#include "support/UiScene.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"

namespace {

using engine::testing::TestClock;
using engine::testing::TouchInput;

// Records every gesture as a line.
class GestureBoard : public ui::QvLayer {
public:
    bool init() override {
        if (!ui::QvLayer::init()) return false;
        setTouchEnabled(true);
        return true;
    }
    void qvTapGesture(const engine::Point& p) override { record("tap", p); }
    void qvDoubleTapGesture(const engine::Point& p) override { record("double tap", p); }
    void qvLongTapGesture(const engine::Point& p) override { record("long tap", p); }
    void qvSwipeGesture(QvTouchDirection direction, float distance, float speed) override {
        // Indexed by the direction, so the order must match the values of QvTouchDirection.
        static const char* names[] = {"right", "left", "down", "up"};
        char line[80];
        std::snprintf(line, sizeof line, "swipe %s %.0f at %.2f", names[direction], distance, speed);
        gestures.push_back(line);
    }
    // Counted apart from the gestures, so that the end of a touch adds no line to them.
    void qvTouchesEnded(const engine::Point&) override { ++ends; }

    std::vector<std::string> gestures;
    int ends = 0;

private:
    // The casts drop any fraction, so a point prints as "100,200".
    void record(const char* name, const engine::Point& p) {
        gestures.push_back(std::string(name) + " " + std::to_string(static_cast<int>(p.x)) + "," +
                           std::to_string(static_cast<int>(p.y)));
    }
};

class QvLayerTest : public support::UiSceneTest {
protected:
    // The board is autoreleased; as a child of the scene it stays alive for the test.
    QvLayerTest() : board(engine::createAutoreleased<GestureBoard>()) { scene->addChild(board); }

    // Drags over the frames, then lets the tap decision run out.
    std::vector<std::string> drag(const engine::Point& from, const engine::Point& to, int frames) {
        TouchInput::drag(from, to, frames);
        TestClock::advance(0.5f);
        return board->gestures;
    }

    GestureBoard* board;
};

TEST_F(QvLayerTest, GesturesByDistanceAndTime) {
    struct Case {
        const char* name;
        engine::Point to;
        int frames;  // of 1/60 s
        std::vector<std::string> gestures;
    };
    const engine::Point from(300, 300);
    // Speed is distance per millisecond: 18 frames are 300 ms, so 300 / 300 = 1.00, and 15 frames
    // are 250 ms, so 200 / 250 = 0.80. Going 200 is enough up or down, while 280 is too short
    // sideways. At 36 frames the speed is 0.50 and no swipe comes.
    const Case cases[] = {
        {"300 right in 0.3 s", {600, 300}, 18, {"swipe right 300 at 1.00"}},
        {"300 left in 0.3 s", {0, 300}, 18, {"swipe left 300 at 1.00"}},
        {"280 right: moved, so no tap", {580, 300}, 18, {}},
        {"300 right in 0.6 s: moved, so no tap", {600, 300}, 36, {}},
        {"200 up in 0.2 s", {300, 500}, 12, {"swipe up 200 at 1.00"}},
        {"200 down in 0.25 s", {300, 100}, 15, {"swipe down 200 at 0.80"}},
        {"diagonal", {600, 600}, 6, {}},
    };
    for (const Case& c : cases) {
        board->gestures.clear();
        EXPECT_EQ(drag(from, c.to, c.frames), c.gestures) << c.name;
    }
}

TEST_F(QvLayerTest, TapsAfterAQuarterSecond) {
    TouchInput::tap(engine::Point(100, 200));
    // 0.2 s is still inside the wait for a second tap; the next 0.1 s passes its end.
    TestClock::advance(0.2f);
    EXPECT_TRUE(board->gestures.empty());
    TestClock::advance(0.1f);
    EXPECT_EQ(board->gestures, (std::vector<std::string>{"tap 100,200"}));
    EXPECT_EQ(board->ends, 1);
}

TEST_F(QvLayerTest, TwoTapsAreADoubleTapThreeNothing) {
    struct Case {
        int taps;
        std::vector<std::string> gestures;
    };
    for (const Case& c : {Case{2, {"double tap 50,60"}}, Case{3, {}}}) {
        board->gestures.clear();
        for (int i = 0; i < c.taps; ++i) {
            TouchInput::tap(engine::Point(50, 60));
            // Two frames are about 0.03 s, well inside that wait, so the taps count as one series.
            // A third tap cancels the double tap instead of adding a single one.
            TestClock::runFrames(2);
        }
        TestClock::advance(0.5f);
        EXPECT_EQ(board->gestures, c.gestures) << c.taps;
    }
}

TEST_F(QvLayerTest, HeldPressIsALongTapOnRelease) {
    TouchInput::touchDown(engine::Point(400, 300));
    TestClock::advance(2.5f);
    TouchInput::touchMove(engine::Point(420, 300));
    // Holding alone reports nothing, however long it lasts. The gesture comes with the release and
    // carries its point, and a move of 20 does not spoil it.
    EXPECT_TRUE(board->gestures.empty());
    TouchInput::touchUp(engine::Point(420, 300));
    TestClock::advance(0.5f);
    EXPECT_EQ(board->gestures, (std::vector<std::string>{"long tap 420,300"}));
}

TEST_F(QvLayerTest, MillisecondsOfTheWallClockDoNotWrap) {
    // A signed 32-bit count of milliseconds runs out after about 25 days, so the time since the
    // epoch needs 64 bits.
    const int64_t before = ui::QvLayer::millisecondNow();
    EXPECT_GE(before, engine::Clock::kDefaultTestEpoch * 1000);
    TestClock::advance(1);
    EXPECT_NEAR(static_cast<double>(ui::QvLayer::millisecondNow() - before), 1000, 1);
}

}  // namespace
