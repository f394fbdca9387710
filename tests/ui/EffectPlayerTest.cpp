/*
 * Checks how short sound effects share the audio engine with the background music. Each test
 * starts effects through the static play call, and most then move the test clock and compare three
 * things: the number of live players, whether music is playing, and the recorded audio calls. The
 * music belongs to the group of players, paused by the first and resumed by the last.
 */
#include "ui/EffectPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "support/UiScene.h"
#include "testing/AudioRecord.h"
#include "testing/TestClock.h"

namespace {

using engine::testing::AudioRecord;
using engine::testing::TestClock;

class EffectPlayerTest : public support::UiSceneTest {
protected:
    static bool musicPlaying() { return engine::Audio::getInstance()->isMusicPlaying(); }
};

TEST_F(EffectPlayerTest, OverlappingPlayersKeepTheMusicPausedUntilTheLastEnds) {
    engine::Audio::getInstance()->playMusic("sound/city.mp3", true);
    ui::EffectPlayer::play("sound/fanfare.mp3", 3);
    EXPECT_FALSE(musicPlaying());
    TestClock::advance(1);
    ui::EffectPlayer::play("sound/reward.mp3", 3);
    EXPECT_EQ(ui::EffectPlayer::getLivePlayerCount(), 2);
    // The clock now stands at 3.5 s: the first player ended at 3 s, the second started at 1 s and
    // runs until 4 s.
    TestClock::advance(2.5f);
    EXPECT_EQ(ui::EffectPlayer::getLivePlayerCount(), 1);
    EXPECT_FALSE(musicPlaying());
    // The readings at 3.95 s and 4.05 s bracket the end at 4 s, so a frame of rounding cannot
    // upset the result.
    TestClock::advance(0.45f);
    EXPECT_FALSE(musicPlaying()) << "3.95 s";
    TestClock::advance(0.1f);
    EXPECT_TRUE(musicPlaying()) << "4.05 s";
    EXPECT_EQ(ui::EffectPlayer::getLivePlayerCount(), 0);
    EXPECT_EQ(AudioRecord::callsOf("pauseMusic").size(), 1u);
    EXPECT_EQ(AudioRecord::callsOf("resumeMusic").size(), 1u);
    const auto effects = AudioRecord::callsOf("playEffect");
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0].file, "sound/fanfare.mp3");
    EXPECT_FALSE(effects[0].loop);
}

TEST_F(EffectPlayerTest, WithoutMusicNothingIsPausedAndAResumeIsStillAsked) {
    for (bool musicEndedElsewhere : {false, true}) {
        // Both rounds share one record, so without the reset the second would also count the calls
        // of the first.
        AudioRecord::reset();
        if (musicEndedElsewhere) {
            engine::Audio::getInstance()->playMusic("sound/city.mp3", false);
            // Music that was started but no longer plays must be treated like music never started:
            // no pause call.
            AudioRecord::setMusicPlaying(false);
        }
        ui::EffectPlayer::play("sound/fanfare.mp3", 1);
        TestClock::advance(1.1f);
        EXPECT_TRUE(AudioRecord::callsOf("pauseMusic").empty()) << musicEndedElsewhere;
        EXPECT_EQ(AudioRecord::callsOf("resumeMusic").size(), 1u);
        EXPECT_EQ(AudioRecord::callsOf("playEffect").size(), 1u);
        EXPECT_TRUE(scene->getChildren().empty());
    }
}

TEST_F(EffectPlayerTest, LeavingWithTheSceneCountsDown) {
    engine::Audio::getInstance()->playMusic("sound/city.mp3", true);
    ui::EffectPlayer::play("sound/fanfare.mp3", 5);
    scene->removeAllChildren();
    // The count is read after one more frame, so the test does not require it to drop inside the
    // removal itself.
    TestClock::runFrames(1);
    EXPECT_EQ(ui::EffectPlayer::getLivePlayerCount(), 0);
    EXPECT_TRUE(musicPlaying());
}

TEST_F(EffectPlayerTest, NoRunningScenePlaysNothingAndLeavesTheMusic) {
    engine::Audio::getInstance()->playMusic("sound/city.mp3", true);
    engine::Director::destroyInstance();
    // Cleared after the director is gone, so that the count below covers only what play logs.
    engine::logcapture::clear();
    ui::EffectPlayer::play("sound/fanfare.mp3", 3);
    const auto lines = engine::logcapture::lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "effect player: no running scene, sound/fanfare.mp3 not played"), 1);
    EXPECT_EQ(ui::EffectPlayer::getLivePlayerCount(), 0);
    EXPECT_TRUE(musicPlaying());
    EXPECT_TRUE(AudioRecord::callsOf("playEffect").empty());
}

}  // namespace
