/*
 * Starts the city at a chosen tutorial step, level and quest list and checks which guide, card,
 * lesson or touch mask the tutorial controller puts up. A test calls enter first, which stores the
 * start and then builds the city from it, and check lets the controller's delayed look at the
 * state take place. Later changes come from writing the step and firing stepEvent, or from a
 * server message. The mask is one shared instance, so its parent, target and shown state tell what
 * holds the city at that moment.
 */
#include "scene/main/MainCityNovice.h"

#include <gtest/gtest.h>

#include <string>

#include "dal/Novice.h"
#include "engine/Sprite.h"
#include "scene/main/CityBuilding.h"
#include "scene/main/CityMap.h"
#include "scene/main/MainCityLayer.h"
#include "scene/main/MainMenuLayer.h"
#include "scene/main/MainScene.h"
#include "shared/Retainer.h"
#include "support/CityScene.h"
#include "support/LogLines.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/drama/DramaLayer.h"
#include "ui/novice/MaskLayer.h"
#include "ui/novice/NoviceArrow.h"
#include "ui/novice/NoviceStoryFight.h"
#include "ui/weaknovice/FunctionOpen.h"
#include "ui/weaknovice/WeakNoviceBase.h"

namespace {

// What a test chooses before the city exists. The quests are the text of a JSON array, pasted
// unchanged into the start state, so it has to be valid JSON; "[]" means none.
struct CityStart {
    std::uint32_t step;
    std::uint16_t level;
    std::string quests;
};

// The city at a tutorial step with the character's level and quests; the controller checks 0.2 s in.
class MainCityNoviceTest : public support::CitySceneTest {
protected:
    // Left empty on purpose: the framework calls it before the test body, when the start has not
    // been chosen. The real set-up runs from enter.
    void SetUp() override {}

    void enter(const CityStart& start) {
        // Stored before the base set-up, which asks character and startState for their texts and
        // would otherwise build the city from the default start.
        start_ = start;
        support::CitySceneTest::SetUp();
    }
    std::string character() const override { return R"({"level": )" + std::to_string(start_.level) + "}"; }
    std::string startState() const override {
        return R"({"step": )" + std::to_string(start_.step) + R"(, "buildings": [{"type": 0, "level": 1},
                  {"type": 1, "level": 1}], "quests": )" + start_.quests + "}";
    }
    // Goes 0.05 s beyond the controller's delay, so that its check has surely run.
    static void check() { engine::testing::TestClock::advance(scene::main::MainCityNovice::kCheckDelay + 0.05f); }
    static ui::novice::MaskLayer* mask() { return ui::novice::MaskLayer::getInstance(); }
    scene::main::MainMenuLayer* menu() const { return city->getMenuLayer(); }
    // Settles the traffic and returns the bodies of the step requests, in the order sent and
    // without the rest of the request line.
    std::vector<std::string> stepsSent() {
        std::vector<std::string> steps;
        for (const std::string& request : settle())
            if (request.rfind("opcode=1201 ", 0) == 0) steps.push_back(request.substr(request.find("body=") + 5));
        return steps;
    }

    // Looks the controller up below the city on each call; null when the city has none.
    scene::main::MainCityNovice* novice() const { return engine::testing::findByType<scene::main::MainCityNovice>(city); }
    // Whether the mask claimed a touch down there; the touch is then cancelled, pressing nothing.
    static bool maskClaims(const engine::Point& at) {
        // Stays false when the mask was not offered the touch at all, which for the caller is the
        // same as letting it through.
        bool claimed = false;
        for (const auto& offer : engine::testing::TouchInput::touchDown(at).offers)
            if (offer.handler == mask()) claimed = offer.claimed;
        engine::testing::TouchInput::touchCancel();
        return claimed;
    }

    // The start used when a test does not call enter with its own: step 22, level 26 and no
    // quests.
    CityStart start_{22, 26, "[]"};
};

TEST_F(MainCityNoviceTest, TheBarrackUpgradeHintPointsAtTheBarrackAndHoldsTheCityStill) {
    enter({15, 5, R"([{"id": 1004, "progress": 1, "target": 1}])"});
    check();
    scene::main::MainCityLayer* layer = city->getCityLayer();
    scene::main::CityBuilding* barrack = layer->getBuildingByType(entities::BuildingType{1});
    ASSERT_NE(barrack, nullptr);
    layer->getCityMap()->setViewpointCenter(barrack->getPosition(), 0);  // the view away from the map's corner
    // Called directly, as at this step the finished quest is still listed and the check alone
    // leaves the mask bare.
    novice()->pointBarrackUpgrade();

    EXPECT_EQ(mask()->getParent(), novice());
    EXPECT_EQ(mask()->getTarget(), barrack);
    EXPECT_EQ(mask()->getText(), "novice_click_army");
    EXPECT_EQ(mask()->getArrow()->getDirection(), 1);
    ASSERT_TRUE(mask()->getRing()->isVisible());
    EXPECT_FLOAT_EQ(mask()->getRing()->getScale(), 0.7f) << "ring kind 1";
    // The ring lies at a fixed offset of 238 by 90 from the barrack's lower left corner on screen,
    // and the arrow stands 50 to its right. This is why the view is moved before the hint is
    // shown.
    const engine::Point ring = barrack->convertToWorldSpace(engine::Point()) + engine::Point(238, 90);
    EXPECT_EQ(mask()->getRing()->getPosition(), ring);
    EXPECT_EQ(mask()->getArrow()->getPosition(), ring + engine::Point(50, 0));
    EXPECT_EQ(mask()->convertToWorldSpace(mask()->getRing()->getPosition()), ring) << "the controller sits at the origin";
    EXPECT_FALSE(mask()->isFollowing());
    EXPECT_TRUE(mask()->isSwallowing());
    EXPECT_TRUE(maskClaims(engine::Point(10, 10))) << "away from the ring";
    // The ring is the one opening tried here: a touch on it passes to the barrack below, while one
    // at the screen's corner is swallowed.
    EXPECT_FALSE(maskClaims(ring)) << "on the ring";
    // The ring does not follow its target, so a drag of the map would leave it pointing at the
    // wrong place.
    EXPECT_FALSE(layer->isDragEnabled());
}

TEST_F(MainCityNoviceTest, WithoutABarrackTheHintShowsNothingAndSaysSo) {
    enter({15, 5, R"([{"id": 1004, "progress": 1, "target": 1}])"});
    check();
    scene::main::MainCityNovice* cityless = scene::main::MainCityNovice::create(nullptr, nullptr);
    // This controller is not added to any parent, so the test has to hold it alive itself.
    shared::Retainer hold(cityless);
    cityless->pointBarrackUpgrade();
    EXPECT_TRUE(support::logged("MainCityNovice: no barrack to point at"));
    // The mask is shared with the real city, so a hint that finds no barrack must return before it
    // touches the mask or the dragging.
    EXPECT_TRUE(mask()->isBare()) << "the city's mask as it was";
    EXPECT_EQ(mask()->getParent(), city->getCityLayer());
    EXPECT_TRUE(city->getCityLayer()->isDragEnabled());
}

TEST_F(MainCityNoviceTest, TheCityWaitsBehindABareMaskUntilTheStepsGuide) {
    enter({15, 5, R"([{"id": 1004, "progress": 1, "target": 1}])"});
    ASSERT_NE(engine::testing::findByType<scene::main::MainCityNovice>(city), nullptr);
    EXPECT_TRUE(mask()->isShown());
    EXPECT_TRUE(mask()->isBare()) << "every touch on the city is swallowed";
    // The menu is locked together with the mask, from entry until a check decides what the step
    // needs.
    EXPECT_FALSE(menu()->isMenuEnabled());
    check();
    EXPECT_TRUE(mask()->isBare()) << "step 15 with its quest done waits for the quest to go";
}

TEST_F(MainCityNoviceTest, AtStep21BelowLevel7TheMaskIsResetAndTheMenuFreeUntilACheckAt7) {
    enter({21, 6, "[]"});
    check();
    EXPECT_FALSE(mask()->isShown()) << "a full mask would leave no way to level 7";
    EXPECT_TRUE(menu()->isMenuEnabled());
    EXPECT_EQ(engine::testing::findByType<ui::weaknovice::FunctionOpen>(menu()), nullptr);
    deliver(R"({"message": "level", "level": 7})");
    // The new level is only looked at in a check, so the step event is fired by hand although the
    // step stays 21.
    dal::gNovice->stepEvent.trigger();
    EXPECT_NE(engine::testing::findByType<ui::weaknovice::FunctionOpen>(menu()), nullptr) << "the spell card";
}

// One case of going back: the step reached too early, the quest still open for it, the step to
// return to and the class name of the guide that runs there.
struct Realign {
    std::uint32_t step;
    const char* quest;
    std::uint32_t back;
    const char* guide;
};

class MainCityNoviceRealignTest : public MainCityNoviceTest, public ::testing::WithParamInterface<Realign> {};

TEST_P(MainCityNoviceRealignTest, AStepWhoseQuestIsListedUnfinishedGoesBackOneStepToItsGuide) {
    const Realign& c = GetParam();
    // Enters at the earlier step, so that its guide is already running when the test jumps ahead.
    enter({c.back, 6, std::string(R"([{"id": )") + c.quest + R"(, "progress": 0, "target": 1}])"});
    check();
    auto* novice = engine::testing::findByType<scene::main::MainCityNovice>(city);
    auto* guide = engine::testing::findByType<ui::weaknovice::WeakNoviceBase>(novice);
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(engine::testing::className(guide), c.guide);
    dal::gNovice->step = c.step;  // as the guide's own completion: sent, no step event
    // Writing the step tells nobody. The event makes the controller compare it with the quest
    // list, where progress 0 of 1 sends 15 back to 14, or 17 back to 16.
    dal::gNovice->stepEvent.trigger();
    EXPECT_EQ(dal::gNovice->step, c.back) << "realigned";
    // The guide of that step is still up, so the step is corrected but no second guide is laid
    // over the first.
    EXPECT_TRUE(support::logged("MainCityNovice: step " + std::to_string(c.back) + " already runs"));
    guide->finish();
    // Gives the finished guide time to go and the controller time to start the step again.
    engine::testing::TestClock::runFrames(2);
    guide = engine::testing::findByType<ui::weaknovice::WeakNoviceBase>(novice);
    ASSERT_NE(guide, nullptr) << "the step's guide again";
    // The class name is the same for the old and the new guide, so the finished flag is what tells
    // them apart.
    EXPECT_FALSE(guide->isFinished());
    EXPECT_EQ(engine::testing::className(guide), c.guide);
}

TEST_F(MainCityNoviceTest, Step20WithItsQuestUnfinishedGoesBackToTheStoryFight) {
    enter({20, 6, R"([{"id": 1006, "progress": 0, "target": 1}])"});
    dal::gNovice->step = 20;  // the service set it back at the quest list; a later completion
    dal::gNovice->stepEvent.trigger();
    check();
    // An open quest 1006 takes step 20 back to 19, whose lesson is then started by the controller.
    EXPECT_EQ(dal::gNovice->step, 19u);
    auto* novice = engine::testing::findByType<scene::main::MainCityNovice>(city);
    EXPECT_NE(engine::testing::findByType<ui::novice::NoviceStoryFight>(novice), nullptr) << "the story-fight lesson";
}

INSTANTIATE_TEST_SUITE_P(QuestSteps, MainCityNoviceRealignTest,
                         ::testing::Values(Realign{15, "1004", 14, "BuildingOpenCouncil"},
                                           Realign{17, "1005", 16, "BuildingOpenArmy"}));

TEST_F(MainCityNoviceTest, AStoryFightWonBeforeEntrySendsStep20AndHoldsUntilTheNextQuestList) {
    enter({19, 6, R"([{"id": 1006, "progress": 1, "target": 1}])"});
    // The body is the step as two bytes in hex, low byte first: 20 is 0x14, which gives 1400. It
    // goes out on entry, before the delayed check.
    EXPECT_EQ(stepsSent(), std::vector<std::string>{"1400"});
    EXPECT_TRUE(dal::gNovice->waitingQuestUpdate);
    check();
    EXPECT_TRUE(mask()->isBare()) << "nothing acts under the hold";
    // Step 21 at level 6 is the case where a check takes the mask away, so the mask's state below
    // shows whether the check really ran.
    dal::gNovice->step = 21;
    deliver(R"({"message": "quests", "quests": [{"id": 1006, "progress": 1, "target": 1, "closed": 1}]})");
    EXPECT_FALSE(dal::gNovice->waitingQuestUpdate);
    EXPECT_FALSE(mask()->isShown()) << "the skipped check ran once the quest list cleared the hold";
}

TEST_F(MainCityNoviceTest, ARepeatedCheckStartsNoSecondDrama) {
    enter({13, 12, "[]"});
    check();
    // The dialogue becomes active only after the drama has slid in.
    waitSlideIn();
    ui::drama::DramaLayer* drama = ui::drama::DramaLayer::sharedDramaLayer();
    ASSERT_TRUE(drama->isDialogueActive());
    EXPECT_EQ(drama->getDramaId(), 7);
    // The step is unchanged, so the controller has to recognise the drama it already started; the
    // log line shows that it did.
    dal::gNovice->stepEvent.trigger();
    EXPECT_TRUE(support::logged("MainCityNovice: step 13 already runs"));
}

TEST_F(MainCityNoviceTest, TheArmyCardShowsOnceAndItsFinishAtTheSameStepShowsNoSecond) {
    enter({18, 6, "[]"});
    check();
    EXPECT_TRUE(menu()->isMenuEnabled());
    auto cards = engine::testing::findAll<ui::weaknovice::FunctionOpen>(menu());
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards.front()->getKind(), ui::weaknovice::FUNCTION_OPEN_ARMY);
    // Two ways to get a second card are tried: a repeated step event while the card is up, and the
    // card's own finish while the step is still 18.
    dal::gNovice->stepEvent.trigger();
    cards.front()->finishEvent.trigger();
    EXPECT_EQ(engine::testing::findAll<ui::weaknovice::FunctionOpen>(menu()).size(), 1u);
}

}  // namespace
