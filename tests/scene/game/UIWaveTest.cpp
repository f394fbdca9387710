/*
 * Sends wave messages through the battle bench and checks what the wave overlay in the running
 * scene shows. Creatures are placed first, then a helper delivers a wave and plays until the game
 * data holds it, and the test reads the two effects and the text. A restart message has to clear
 * whatever the wave before it left.
 */
#include <gtest/gtest.h>

#include <string>

#include "dal/Game.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "scene/game/BattleBench.h"
#include "scene/game/UIWave.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"

namespace {

using scene::game::UIWave;

class UIWaveTest : public scenetest::BattleBench {
protected:
    UIWave* wave() { return engine::testing::findByType<UIWave>(engine::Director::getInstance()->getRunningScene()); }
    // Both numbers are compared because either may be left over from an earlier wave. A timeout
    // ends this helper but not the calling test.
    void waveOf(int current, int count) {
        deliver(R"({"message": "wave", "current": )" + std::to_string(current) + R"(, "count": )" + std::to_string(count) + "}");
        ASSERT_TRUE(playUntil([&] { return dal::gGame->currentWave == current && dal::gGame->totalWave == count; }, 5));
    }
};

TEST_F(UIWaveTest, MarkersThenTheTextByWave) {
    struct Case {
        int current, count;
        bool first, second;
        const char* text;  // null: none
    };
    const Case cases[] = {{1, 3, true, true, nullptr}, {2, 3, true, false, nullptr}, {3, 3, false, false, "Wave 3/3"}};
    placeCreatures();
    for (const Case& c : cases) {
        waveOf(c.current, c.count);
        EXPECT_EQ(wave()->getFirstEffect() != nullptr, c.first) << c.current;
        EXPECT_EQ(wave()->getSecondEffect() != nullptr, c.second) << c.current;
        if (c.text) {
            ASSERT_NE(wave()->getText(), nullptr);
            EXPECT_EQ(wave()->getText()->getText(), c.text);
        } else {
            EXPECT_EQ(wave()->getText(), nullptr);
        }
    }
}

TEST_F(UIWaveTest, OneWaveShowsNothingAndAJoinAtTheThirdShowsTheText) {
    placeCreatures();
    waveOf(1, 1);
    EXPECT_EQ(wave()->getFirstEffect(), nullptr);
    EXPECT_EQ(wave()->getText(), nullptr);
    // Going from 1/1 to 3/4 skips the waves that show markers, so the text has to appear without
    // them, and on a wave that is not the last.
    waveOf(3, 4);
    EXPECT_EQ(wave()->getFirstEffect(), nullptr);
    ASSERT_NE(wave()->getText(), nullptr);
    EXPECT_EQ(wave()->getText()->getText(), "Wave 3/4");
}

TEST_F(UIWaveTest, ARestartClearsTheLastFightsMarkersAndText) {
    // Wave 1 of 3 leaves both markers and wave 3 leaves the text, so the two rounds cover both
    // kinds of leftovers.
    for (int current : {1, 3}) {
        SCOPED_TRACE(current);
        placeCreatures();
        waveOf(current, 3);
        deliver(R"({"message": "game_start", "type": 6})");
        engine::testing::TestClock::runFrames(2);
        EXPECT_EQ(wave()->getFirstEffect(), nullptr);
        EXPECT_EQ(wave()->getSecondEffect(), nullptr);
        EXPECT_EQ(wave()->getText(), nullptr);
    }
}

}  // namespace
