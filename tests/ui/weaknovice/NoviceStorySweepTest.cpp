/*
 * Plays the sweep guide against a test server, from the stage window through the set-up panel and
 * the running sweep to the speed-up's confirm box and the closing text. The fixture's helpers each
 * cover one stretch and build on one another: raise() comes first, openPanel() calls openStage(),
 * and sweepRunning() replaces the panel with the sweep window. Progress is read from the step
 * counter and from the mask's touch priority, which is -128 at the speed-up, -10128 over the
 * confirm box and -129 for the closing text. Further tests cover too little energy, too few
 * diamonds, a cancelled box and a sweep that runs out.
 */
#include "ui/weaknovice/NoviceStorySweep.h"

#include <gtest/gtest.h>

#include <string>

#include "dal/Novice.h"
#include "dal/Quest.h"
#include "dal/Story.h"
#include "engine/Sprite.h"
#include "scene/SceneMgr.h"
#include "shared/Retainer.h"
#include "ui/Button.h"
#include "ui/Scale9Button.h"
#include "ui/TipBox.h"
#include "ui/story/StoryDropWindow.h"
#include "ui/story/StorySweepPanle.h"
#include "ui/story/StorySweepWindow.h"
#include "ui/story/StoryWindow.h"
#include "ui/weaknovice/GuideCity.h"
#include "ui/weaknovice/HighlightMask.h"
#include "ui/weaknovice/WeakNoviceGuider.h"

namespace {

using engine::testing::TestClock;
using engine::testing::TouchInput;
using ui::weaknovice::NoviceStorySweep;

constexpr std::uint16_t kStage = 1;

class NoviceStorySweepTest : public weaknovicetest::GuideCityTest {
protected:
    std::string character() const override {
        // Energy 60 clears the limit of ten, and 300 diamonds cover even the 255 of a ten-run
        // sweep, so a test that wants a shortage has to deliver it itself.
        return R"({"uid": 4345, "nickname": "Demo", "level": 26, "gold": 100000, "energy": 60, "diamonds": 300})";
    }
    std::string startState() const override {
        return R"({"stories": [{"id": 1, "grade": 3}], "buildings": [{"type": 0, "level": 2}]})";
    }
    // Quest 1209 newly listed: its guide runs from the popup queue.
    NoviceStorySweep* raise() {
        // The order matters: the command lists the quest on the server, settle() brings the news
        // to the client, and only then does the popup queue hold a guide to run.
        server.command(R"({"cmd": "guide_quest", "quest": 1209, "target": 1})");
        settle();
        runQueue();
        NoviceStorySweep* guide = onScene<NoviceStorySweep>();
        // Kept alive here because the tests still ask isFinished() and getParent() after the guide
        // has left the scene.
        held = shared::Retainer(guide);
        return guide;
    }
    // The story window on the passed stage, which lands on its stage window and offers the sweep.
    ui::story::StoryDropWindow* openStage() {
        ui::story::StoryWindow::open(kStage);
        TestClock::advance(0.3f);
        return onScene<ui::story::StoryDropWindow>();
    }
    // Through the sweep button to the set-up panel, whose start button is then offered.
    ui::story::StorySweepPanle* openPanel(NoviceStorySweep* guide) {
        ui::story::StoryDropWindow* stage = openStage();
        // Null is handed on instead of asserted, as ASSERT macros work only in functions returning
        // void; the caller asserts on the result.
        if (!stage) return nullptr;
        EXPECT_FALSE(swallowed(guide, stage->getSweepItem()));
        TestClock::advance(0.3f);
        return onScene<ui::story::StorySweepPanle>();
    }
    // A sweep of that many runs reported running, half a minute past whole minutes, so that its
    // price holds while the test runs: the panel gives way to the sweep window.
    ui::story::StorySweepWindow* sweepRunning(unsigned runs) {
        // Two runs give 630 s, which stays at ten whole minutes until more than 30 s have passed;
        // without the extra 30 the first second gone would drop it to nine and change the price.
        deliver(R"({"message": "story_sweep", "story": 1, "count": )" + std::to_string(runs) +
                R"(, "seconds": )" + std::to_string(runs * 300 + 30) + "}");
        TestClock::advance(0.3f);
        return onScene<ui::story::StorySweepWindow>();
    }
    void setDiamonds(unsigned diamonds) {
        deliver(R"({"message": "wallet", "gold": 100000, "diamonds": )" + std::to_string(diamonds) + "}");
    }
    static bool bubbleShows(NoviceStorySweep* guide) {
        // There may be no bubble at all, so the pointer is tested before its visibility.
        return guide->getGuider() && guide->getGuider()->isVisible();
    }
    shared::Retainer held;
};

TEST_F(NoviceStorySweepTest, WalksFromTheStageThroughTheSpeedUpToTheClosingTouch) {
    NoviceStorySweep* guide = raise();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(flagsSent(dal::WEAK_NOVICE_STORY_SWEEP), 1u) << "flagged as it shows";
    ui::story::StorySweepPanle* panel = openPanel(guide);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(guide->getStep(), 2);
    EXPECT_FALSE(swallowed(guide, panel->getStartButton())) << "the start goes through the hole";
    // The start button only sends a request; the sweep window comes with the server's answer,
    // which settle() lets in.
    settle();
    TestClock::advance(0.3f);
    auto* window = onScene<ui::story::StorySweepWindow>();
    ASSERT_NE(window, nullptr) << "the server's sweep replaced the panel";
    EXPECT_EQ(guide->getStep(), NoviceStorySweep::ConfirmStep);
    EXPECT_TRUE(bubbleShows(guide)) << "the speed-up is affordable";

    EXPECT_FALSE(swallowed(guide, window->getAccelerateBtn()));
    TestClock::advance(0.3f);
    auto* box = onScene<ui::TipBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(guide->getStep(), NoviceStorySweep::ConfirmStep + 1);
    // Ten thousand below the usual -128, so that the mask gets touches ahead of the box and can
    // hold back its cancel button.
    EXPECT_EQ(guide->getMask()->touchPriority, -10128) << "above the box";
    EXPECT_EQ(guide->getZOrder(), 2);
    ASSERT_NE(box->getCancelButton(), nullptr);
    EXPECT_TRUE(swallowed(guide, box->getCancelButton())) << "only the confirm button is free";
    EXPECT_NE(onScene<ui::TipBox>(), nullptr);
    EXPECT_FALSE(swallowed(guide, box->getConfirmButton()));
    settle();
    TestClock::advance(0.1f);
    EXPECT_TRUE(bubbleShows(guide)) << "the closing text";
    EXPECT_FALSE(guide->isFinished());
    // The same touch that is let through also finishes the guide, which is why isFinished() is
    // checked just before and just after it.
    EXPECT_TRUE(swallowed(guide, engine::Point(100, 100)) == false) << "every touch passes now";
    EXPECT_TRUE(guide->isFinished());
    TestClock::runFrames(1);
    EXPECT_EQ(onScene<ui::story::StorySweepWindow>(), nullptr) << "its end closes the windows";
    EXPECT_EQ(flagsSent(dal::WEAK_NOVICE_STORY_SWEEP), 1u);

    restart();
    // Asked directly this time, with no new listing from the server: the flag stored before the
    // restart must be enough to keep the guide away.
    dal::gQuest->checkWeakNovice(1209);
    runQueue();
    EXPECT_EQ(onScene<NoviceStorySweep>(), nullptr) << "the flag came back in 1202";
    EXPECT_EQ(flagsSent(dal::WEAK_NOVICE_STORY_SWEEP), 0u);
}

// The first guide-target event at that much energy; whether the guide goes on.
struct EnergyCase {
    unsigned energy;
    bool goesOn;
};

class NoviceStorySweepEnergyTest : public NoviceStorySweepTest, public ::testing::WithParamInterface<EnergyCase> {};

TEST_P(NoviceStorySweepEnergyTest, TheFirstOfferNeedsTenEnergy) {
    // Sent before the stage opens, since the energy is looked at when the stage window offers the
    // sweep.
    deliver(R"({"message": "energy", "energy": )" + std::to_string(GetParam().energy) + "}");
    NoviceStorySweep* guide = raise();
    ASSERT_NE(guide, nullptr);
    ASSERT_NE(openStage(), nullptr);
    // At 9 energy the guide ends with its step still 0; at 10 it moves on to step 1, with the
    // sweep button offered.
    EXPECT_EQ(guide->isFinished(), !GetParam().goesOn);
    EXPECT_EQ(guide->getStep(), GetParam().goesOn ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Energy, NoviceStorySweepEnergyTest, ::testing::Values(EnergyCase{9, false}, EnergyCase{10, true}));

TEST_F(NoviceStorySweepTest, ASweepAlreadyRunningWhenTheStartIsOfferedEndsTheGuide) {
    NoviceStorySweep* guide = raise();
    ASSERT_NE(guide, nullptr);
    ui::story::StoryDropWindow* stage = openStage();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(guide->getStep(), 1);
    // The sweep begins between the offer of the sweep button and the panel, so the guide reaches
    // the start step with nothing left to start and has to end.
    deliver(R"({"message": "story_sweep", "story": 1, "count": 2, "seconds": 600})");
    EXPECT_FALSE(swallowed(guide, stage->getSweepItem()));
    TestClock::advance(0.3f);
    EXPECT_TRUE(guide->isFinished());
    EXPECT_EQ(guide->getParent(), nullptr);
}

// Ten runs leave 3030 s: 50 x 5 + 5 = 255 diamonds, where the minutes plus one asked only 51.
struct PriceCase {
    unsigned diamonds;
    bool speedUp;
};

class NoviceStorySweepPriceTest : public NoviceStorySweepTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(NoviceStorySweepPriceTest, TheSpeedUpIsPointedOnlyWhenItsRealPriceCanBePaid) {
    // Set before the sweep is reported, because the choice between speed-up and closing text is
    // made when the sweep window comes up.
    setDiamonds(GetParam().diamonds);
    NoviceStorySweep* guide = raise();
    ASSERT_NE(guide, nullptr);
    ASSERT_NE(openPanel(guide), nullptr);
    ASSERT_NE(sweepRunning(10), nullptr);
    ASSERT_NE(guide->getMask(), nullptr);
    if (GetParam().speedUp) {
        EXPECT_EQ(guide->getMask()->touchPriority, -128);
        EXPECT_TRUE(bubbleShows(guide));
        EXPECT_TRUE(swallowed(guide, engine::Point(20, 20))) << "only the speed-up is free";
    } else {
        EXPECT_EQ(guide->getMask()->touchPriority, -129) << "the closing text, not a button out of reach";
        EXPECT_FALSE(guide->getArrow()->isVisible());
        // The closing text lets a touch through anywhere and ends on it, whereas the speed-up step
        // above swallows the very same point.
        EXPECT_FALSE(swallowed(guide, engine::Point(20, 20))) << "no touch held until the sweep ends";
        EXPECT_TRUE(guide->isFinished());
    }
}

// One diamond either side of 255. Both amounts are far above 51, so a guide judging by minutes
// plus one would point at the button in both cases and fail the first.
INSTANTIATE_TEST_SUITE_P(Diamonds, NoviceStorySweepPriceTest, ::testing::Values(PriceCase{254, false}, PriceCase{255, true}));

TEST_F(NoviceStorySweepTest, AConfirmBoxClosedUnconfirmedReturnsToTheSpeedUp) {
    NoviceStorySweep* guide = raise();
    ASSERT_NE(guide, nullptr);
    ASSERT_NE(openPanel(guide), nullptr);
    ui::story::StorySweepWindow* window = sweepRunning(2);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(swallowed(guide, window->getAccelerateBtn()));
    TestClock::advance(0.3f);
    ui::TipBox* box = onScene<ui::TipBox>();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(guide->getMask()->touchPriority, -10128);
    // Activated by code, since the mask over the box would swallow a touch on its cancel button.
    box->getCancelButton()->activate(nullptr);
    // Gives the box time to go and the guide time to notice and move its mask back.
    TestClock::runFrames(2);
    EXPECT_EQ(onScene<ui::TipBox>(), nullptr);
    EXPECT_EQ(guide->getMask()->touchPriority, -128) << "no mask left over the vanished box";
    EXPECT_EQ(guide->getStep(), NoviceStorySweep::ConfirmStep);
    // This touch presses the button again as well, which is what brings up the second box expected
    // below.
    EXPECT_FALSE(swallowed(guide, window->getAccelerateBtn())) << "the speed-up is free again";
    TestClock::advance(0.3f);
    EXPECT_NE(onScene<ui::TipBox>(), nullptr);
    EXPECT_EQ(guide->getMask()->touchPriority, -10128) << "and the new box is pointed at";
}

TEST_F(NoviceStorySweepTest, ASweepOverWhileTheSpeedUpIsPointedTurnsTheNextTouchIntoTheClosingText) {
    NoviceStorySweep* guide = raise();
    ASSERT_NE(guide, nullptr);
    ASSERT_NE(openPanel(guide), nullptr);
    ui::story::StorySweepWindow* window = sweepRunning(2);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(guide->getMask()->touchPriority, -128);
    // Two runs were reported as 630 s, so Now + 690 lies a minute past their end. The guide does
    // not react to the time itself: its mask stays at -128 until a touch inside the hole makes it
    // look again.
    TestClock::setWallClock(Now + 2 * 300 + 90);
    EXPECT_TRUE(swallowed(guide, engine::Point(20, 20))) << "outside the hole nothing changes";
    EXPECT_EQ(guide->getMask()->touchPriority, -128);
    EXPECT_FALSE(swallowed(guide, window->getAccelerateBtn()));
    EXPECT_EQ(guide->getMask()->touchPriority, -129) << "the closing text";
    EXPECT_FALSE(guide->isFinished());
    // Two touches are needed: the one on the button only swapped in the closing text, and this one
    // ends the guide.
    EXPECT_FALSE(swallowed(guide, engine::Point(20, 20)));
    EXPECT_TRUE(guide->isFinished());
}

}  // namespace
