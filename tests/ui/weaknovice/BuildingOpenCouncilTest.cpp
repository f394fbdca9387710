/*
 * Shows the council guide directly in a city at novice step 14 and follows it through the reveal,
 * the building tap, the ring menu and the upgrade window. The run can end in two ways: an upgrade
 * moves the step to 15 and leaves a bare mask without firing the finish event, while closing the
 * window early or a button that stays hidden fires the event once and leaves the step at 14. The
 * fixture connects the event before showing the guide, and the tests also check that the message
 * queue is released at the end. The last test uses the army guide to cover a reveal without a
 * city.
 */
#include "ui/weaknovice/BuildingOpenCouncil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dal/Novice.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "scene/MessageQueue.h"
#include "scene/Monitor.h"
#include "scene/main/CityBuilding.h"
#include "scene/main/CityBuildingMenu.h"
#include "scene/main/MainCityLayer.h"
#include "scene/main/MainScene.h"
#include "shared/Retainer.h"
#include "support/CityScene.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/Button.h"
#include "ui/novice/MaskLayer.h"
#include "ui/upgrade/UpgradeWindow.h"
#include "ui/weaknovice/BuildingOpenArmy.h"
#include "ui/weaknovice/HighlightMask.h"

namespace {

using engine::testing::TestClock;
using engine::testing::TouchInput;
using ui::weaknovice::BuildingOpenCouncil;

// Counts finish events. The binding is given the object's address, so it has to live for as long
// as the event can fire.
struct Ends {
    int count = 0;
    void on() { ++count; }
};

class BuildingOpenCouncilTest : public support::CitySceneTest {
protected:
    void SetUp() override {
        support::CitySceneTest::SetUp();
        // The baseline for the checks: 14 at the end means the step was not completed, 15 that it
        // was. It is set after the base fixture has run, so it holds whatever step the start state
        // names.
        dal::gNovice->step = 14;
        guide = BuildingOpenCouncil::create();
        // The tests go on reading the guide after it has left its parent, so the fixture keeps a
        // reference of its own.
        hold = shared::Retainer(guide);
        // Attached before the show, because a guide can end inside that call, as the last test
        // demonstrates; a later attachment would miss the event.
        guide->finishEvent.attach(shared::bind(&Ends::on, &ends));
        guide->show(city);
    }
    void TearDown() override {
        // The mask layer is a shared instance and one test ends with it still up; destroying it
        // here keeps it from carrying over into the next test.
        ui::novice::MaskLayer::destroyInstance();
        support::CitySceneTest::TearDown();
    }
    // A free build queue and the gold for the council's next level.
    std::string character() const override {
        return R"({"nickname": "Demo", "level": 26, "gold": 100000, "soul": 40, "crystal": 0, "diamonds": 12})";
    }
    std::string startState() const override {
        return R"({"step": 22, "buildings": [{"type": 0, "level": 2}, {"type": 1, "level": 1}, {"type": 2, "level": 3},
                   {"type": 3, "level": 1}], "cooldowns": [{"kind": 4, "seconds": 0}, {"kind": 5, "seconds": 0}]})";
    }
    scene::main::MainCityLayer* cityLayer() { return city->getCityLayer(); }
    scene::main::CityBuilding* council() { return cityLayer()->getBuildingByType(entities::BuildingType(0)); }
    // Whether a touch at the node's centre reaches the game through the guide.
    bool passes(engine::Node* node) {
        // Goes by who claimed the touch: a claim by the guide or its mask means it was stopped,
        // anything else counts as passed. A true result therefore does not prove that the node
        // itself took the touch.
        for (const auto& offer : TouchInput::tapNode(node).offers)
            if ((offer.handler == guide || offer.handler == guide->getMask()) && offer.claimed) return false;
        return true;
    }
    // Reveal, building tap and ring menu: the upgrade window open and its button pointed.
    ui::upgrade::UpgradeWindow* reachUpgradeButton(bool hideButton = false) {
        TestClock::advance(2.0f);
        council()->activate(nullptr);
        // Gives the ring menu time to slide in before its upgrade button is used.
        TestClock::advance(0.4f);
        cityLayer()->getBuildingMenu()->getUpgradeButton()->activate(nullptr);
        // The cast gives null when no window is open or it has another type; the callers assert on
        // that before going on.
        auto* window = dynamic_cast<ui::upgrade::UpgradeWindow*>(
            scene::Monitor::getInstance()->getWindowByType(ui::WINDOW_UPGRADE));
        // Hidden before the clock moves again, so the guide already meets a hidden button in the
        // frames that follow.
        if (window && hideButton) window->getUpgradeButton()->setVisible(false);
        TestClock::advance(0.1f);
        return window;
    }
    static std::vector<std::string> stepRequests(const std::vector<std::string>& requests) {
        std::vector<std::string> found;
        // The space after the number is part of the match: without it, a longer opcode beginning
        // with the same digits would be counted too.
        for (const std::string& request : requests)
            if (request.find("opcode=1201 ") != std::string::npos) found.push_back(request);
        return found;
    }

    BuildingOpenCouncil* guide = nullptr;
    shared::Retainer hold;
    Ends ends;
};

TEST_F(BuildingOpenCouncilTest, TheRevealHoldsTheCityThenHandsTheBuildingOver) {
    EXPECT_FALSE(council()->isVisible());
    EXPECT_FALSE(guide->isTouchPass());
    EXPECT_FALSE(passes(council())) << "a tap during the reveal is swallowed";
    TestClock::advance(1.5f);
    EXPECT_FALSE(guide->isTouchPass()) << "not before the effect has run";
    // Brings the total to 2.0 s, the same wait that reachUpgradeButton uses for the reveal.
    TestClock::advance(0.5f);
    EXPECT_TRUE(guide->isTouchPass());
    EXPECT_TRUE(council()->isVisible());
    EXPECT_EQ(guide->getParent(), engine::Director::getInstance()->getRunningScene()) << "lifted above the windows";
    ASSERT_NE(guide->getMask(), nullptr);
    EXPECT_TRUE(passes(council())) << "the hole lies on the council";
}

TEST_F(BuildingOpenCouncilTest, TheUpgradeCompletesTheStepAndClosingLeavesTheBareMask) {
    ui::upgrade::UpgradeWindow* window = reachUpgradeButton();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(scene::MessageQueue::getInstance()->paused);
    EXPECT_TRUE(passes(window->getUpgradeButton()));
    window->getUpgradeButton()->activate(nullptr);
    // The step is completed by the building reply, so the traffic has to run before it is checked.
    settle();
    EXPECT_EQ(dal::gNovice->step, 15u) << "completed on the building reply";
    EXPECT_TRUE(guide->isStepDone());
    window->getCloseButton()->activate(nullptr);
    TestClock::runFrames(2);
    EXPECT_EQ(guide->getParent(), nullptr);
    EXPECT_EQ(ends.count, 0) << "the council's end waits for the city's tutorial";
    EXPECT_TRUE(ui::novice::MaskLayer::getInstance()->isBare());
    EXPECT_FALSE(scene::MessageQueue::getInstance()->paused);
}

// One slow frame holds the ring menu's slide: the menu step waits until the upgrade button rests.
TEST_F(BuildingOpenCouncilTest, ASlowFrameLetsTheMenuStepWaitForTheUpgradeButtonToRest) {
    TestClock::advance(2.0f);
    council()->activate(nullptr);
    // Two long single frames, 0.35 s together, give the slide very few updates, so the button may
    // still be moving when the menu step is due. The further 0.3 s lets it come to rest, and only
    // then is the hole checked.
    TestClock::step(0.25f);
    TestClock::step(0.1f);
    TestClock::advance(0.3f);
    EXPECT_TRUE(passes(cityLayer()->getBuildingMenu()->getUpgradeButton())) << "the hole lies where the button rests";
}

TEST_F(BuildingOpenCouncilTest, ClosingTheWindowBeforeTheUpgradeEndsWithoutTheStep) {
    ui::upgrade::UpgradeWindow* window = reachUpgradeButton();
    ASSERT_NE(window, nullptr);
    window->closeWindow(false);
    TestClock::runFrames(2);
    EXPECT_EQ(ends.count, 1) << "the city checks again";
    EXPECT_EQ(guide->getParent(), nullptr);
    EXPECT_EQ(dal::gNovice->step, 14u);
    // Settling first gives a late step request the chance to show up, so an empty list means none
    // was sent.
    EXPECT_TRUE(stepRequests(settle()).empty());
    EXPECT_FALSE(scene::MessageQueue::getInstance()->paused);
    EXPECT_FALSE(ui::novice::MaskLayer::getInstance()->isShown()) << "no mask over a dead hole";
    EXPECT_TRUE(council()->isVisible());
}

TEST_F(BuildingOpenCouncilTest, AHiddenUpgradeButtonIsTriedThreeTimesThenTheGuideEndsWithoutItsStep) {
    ui::upgrade::UpgradeWindow* window = reachUpgradeButton(true);
    ASSERT_NE(window, nullptr);
    TestClock::advance(0.3f);
    // The counter stops at 4, one past the three tries.
    EXPECT_EQ(guide->getRetries(), 4);
    EXPECT_EQ(ends.count, 1) << "the city checks again";
    EXPECT_EQ(guide->getParent(), nullptr);
    EXPECT_EQ(dal::gNovice->step, 14u);
    EXPECT_FALSE(scene::MessageQueue::getInstance()->paused);

    // The fixture still holds the old guide with its count of 4, so a 0 here shows that the count
    // belongs to each guide and is not shared.
    BuildingOpenCouncil* again = BuildingOpenCouncil::create();
    EXPECT_EQ(again->getRetries(), 0) << "a new guide tries afresh";
}

TEST_F(BuildingOpenCouncilTest, WithoutTheCityTheRevealEndsAtOnce) {
    city->removeFromParent();
    // A counter of its own, because the council guide from SetUp reports to the fixture's counter
    // and must not be mixed in here.
    Ends other;
    ui::weaknovice::BuildingOpenArmy* barrack = ui::weaknovice::BuildingOpenArmy::create();
    barrack->finishEvent.attach(shared::bind(&Ends::on, &other));
    barrack->show(nullptr);
    EXPECT_EQ(other.count, 1);
    EXPECT_EQ(barrack->getParent(), nullptr);
    // The city was removed above; clearing the pointer keeps later code from using it.
    city = nullptr;
}

}  // namespace
