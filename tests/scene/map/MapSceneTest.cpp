/*
 * Exercises the map scene from its opening to the ways it is left: the exit button, the server's
 * end, the settlement and the big prize box. It also covers reloads, dramas over the map, the
 * advice after a lost battle, rebirth in a maze and a story entered from outside. The fixtures
 * differ in startState(), which decides what map the session stands on. Tests open the scene with
 * openMap(), play server messages with deliver(), step the test clock, and then look at the nodes
 * of the running scene or at the requests read by bodiesOf().
 */
#include "scene/map/MapScene.h"

#include <gtest/gtest.h>

#include <lua.hpp>

#include "MapSession.h"
#include "GameUtils.h"
#include "dal/Character.h"
#include "dal/Map.h"
#include "dal/Maze.h"
#include "dal/Story.h"
#include "engine/MenuItemImage.h"
#include "engine/NineSlice.h"
#include "entities/MazeInfo.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "scene/MessageQueue.h"
#include "scene/SceneMgr.h"
#include "scene/main/MainMenuLayer.h"
#include "ui/drama/DramaLayer.h"
#include "scene/main/MainMenuLayer.h"
#include "scene/map/Box.h"
#include "scene/map/GameFailAnalysis.h"
#include "scene/map/GameFailAnalysisMessage.h"
#include "scene/map/MapScript.h"
#include "scene/map/MazeProgress.h"
#include "scene/map/Stage.h"
#include "scene/map/UIRebornBox.h"
#include "scene/map/UIStorySettlement.h"
#include "support/ServiceSceneFixture.h"
#include "testing/NodeQueries.h"
#include "testing/TouchInput.h"
#include "testing/TestClock.h"
#include "ui/Button.h"
#include "ui/TipBox.h"
#include "ui/droplist/UIDropListBox.h"
#include "ui/TipText.h"

namespace {

class MapSceneTest : public maptest::MapSession {
protected:
    // Names what is on screen by the class of the scene's first child, such as "MapScene" or
    // "MainScene". The single frame comes first so that a scene replaced just before has become
    // the running one; it also adds to the time a test measures.
    static std::string runningLayer() {
        engine::testing::TestClock::runFrames(1);
        return engine::testing::className(engine::testing::runningScene()->getChildren().front());
    }
};

TEST_F(MapSceneTest, TheExitButtonAsksAndTheServersEndLeavesAtOnce) {
    ASSERT_NE(openMap(), nullptr);
    mapScene->exit();
    ui::TipBox* box = engine::testing::findByType<ui::TipBox>(engine::testing::runningScene());
    ASSERT_NE(box, nullptr) << "no big prize box: a confirm box";
    // Answers the confirm box directly with a cancel, which must leave the player on the map.
    mapScene->confirmExit(ui::TIPBOX_STATE_CANCEL);
    EXPECT_EQ(runningLayer(), "MapScene");
    // Called for its side effect: it reads off the requests sent so far, so that the later look at
    // opcode 620 sees only what the server's end caused.
    bodiesOf(620);
    deliver(R"({"message": "map_exit"})");
    EXPECT_EQ(runningLayer(), "MainScene");
    EXPECT_TRUE(bodiesOf(620).empty()) << "the server ended the map: no second exit request";
}

TEST_F(MapSceneTest, TheMapMenuHidesWhileADramaIsOnTheScene) {
    ASSERT_NE(openMap(), nullptr);
    ui::drama::DramaLayer* drama = ui::drama::DramaLayer::sharedDramaLayer();
    drama->playStory(3);
    engine::testing::TestClock::advance(0.6f);  // slid in
    EXPECT_FALSE(mapScene->getMenuLayer()->isVisible());
    // No frame runs between the removal and the next check, so the menu has to come back as part
    // of the removal and not at a later update.
    drama->removeFromParent();
    EXPECT_TRUE(mapScene->getMenuLayer()->isVisible());
}

// The first visit of the forest: its script's entry runs.
class FirstVisitTest : public maptest::MapSession {
protected:
    std::string startState() const override {
        return R"({"map": {"map_id": 1, "story": 1, "first": true, "x": 300, "y": 600, "units": )" + units() + "}}";
    }
};

TEST_F(FirstVisitTest, TheSampleStorysEntryDialogueHoldsTheMonstersUntilBothDramasEnd) {
    // The two bounds turn a dialogue that never ends into a failed expectation instead of an
    // endless loop: at most 20 rounds, each waiting up to 120 frames.
    constexpr int kFrameBound = 120;
    constexpr int kTapBound = 20;
    ASSERT_NE(openMap(), nullptr);
    ui::drama::DramaLayer* drama = ui::drama::DramaLayer::sharedDramaLayer();
    ASSERT_TRUE(engine::testing::TestClock::runUntil([&] { return drama->isDialogueActive(); }, kFrameBound));
    EXPECT_FALSE(stage()->isAiEnabled()) << "no monster walks up mid-dialogue";
    for (int tap = 0; tap < kTapBound && !stage()->isAiEnabled(); ++tap) {
        // Waits for a dialogue to tap or for the monsters' release, whichever comes first. Between
        // the two dramas no dialogue is active, and after the last one none comes, so the tap
        // below is made only if there is something to tap.
        engine::testing::TestClock::runUntil([&] { return drama->isDialogueActive() || stage()->isAiEnabled(); },
                                             kFrameBound);
        if (drama->isDialogueActive()) engine::testing::TouchInput::tap(engine::Point(480, 320));
    }
    // The entry plays more than one drama; the id shows that the last one reached was drama 3, not
    // that the first one released the monsters.
    EXPECT_EQ(drama->getDramaId(), 3);
    EXPECT_TRUE(stage()->isAiEnabled()) << "the monsters go on once the lookout has spoken";
}

TEST_F(MapSceneTest, ASettlementWithoutABoxLeavesTheMapAfterFiveSeconds) {
    ASSERT_NE(openMap(), nullptr);
    // Empties the list of exit requests, so that the single one expected at the end is the
    // settlement's.
    bodiesOf(620);
    deliver(R"({"message": "map_settlement"})");
    // Taking the record leaves null behind, so the same settlement cannot be picked up a second
    // time.
    EXPECT_EQ(dal::gMap->settlement, nullptr) << "the scene took the record";
    EXPECT_NE(engine::testing::findByType<scene::map::UIStorySettlement>(mapScene), nullptr);
    // Stops just short of the 5 s. With the frame run by runningLayer() and the next 0.3 s the
    // total is about 5.2 s, so the exit has to fall between the two looks.
    engine::testing::TestClock::advance(4.9f);
    EXPECT_EQ(runningLayer(), "MapScene");
    engine::testing::TestClock::advance(0.3f);
    EXPECT_EQ(runningLayer(), "MainScene");
    EXPECT_EQ(bodiesOf(620).size(), 1u);
}

TEST_F(MapSceneTest, AReloadRebuildsTheStageOnlyAndAPassPausesThePopups) {
    ASSERT_NE(openMap(), nullptr);
    scene::map::Stage* first = stage();
    first->retain();  // held, so that its address cannot come back
    auto* menu = mapScene->getMenuLayer();
    deliver(R"({"message": "map_reload", "map_id": 1, "story": 1})");
    EXPECT_NE(stage(), first);
    // Reading the old stage is valid only because of the reference taken above; release() has to
    // stay after this line.
    EXPECT_EQ(first->getParent(), nullptr);
    first->release();
    EXPECT_EQ(mapScene->getMenuLayer(), menu);
    // A passed map pauses the message queue, which keeps queued popups waiting.
    deliver(R"({"message": "map_pass"})");
    EXPECT_TRUE(scene::MessageQueue::getInstance()->paused);
}

TEST_F(MapSceneTest, TakingTheBigPrizeBoxLeavesOnceTheItemsHaveFlown) {
    ASSERT_NE(openMap(), nullptr);
    // Unit 26, of type 9, is the big prize box. While it stands on the map, exit() shows a hint to
    // pick it up and opens no confirm box.
    deliver(R"({"message": "map_unit", "id": 26, "type": 9, "x": 400, "y": 600})");
    ui::TipText::clearShownRecord();
    mapScene->exit();
    ASSERT_EQ(ui::TipText::shownRecord().size(), 1u);
    EXPECT_EQ(ui::TipText::shownRecord()[0].text, GameUtils::getLocalizedString("story.pick_box"));
    EXPECT_EQ(engine::testing::findByType<ui::TipBox>(engine::testing::runningScene()), nullptr);
    deliver(R"({"message": "map_unit_remove", "id": 26})");
    // Triggered by hand in place of the flying items. The box has to be removed first: the event
    // then starts the short wait before the scene is left.
    mapScene->getMenuLayer()->itemEffectFinishedEvent.trigger();
    // 0.4 s is short of the 0.5 s wait and 0.4 + 0.2 = 0.6 s is past it. As 0.6 s is also far
    // below 2.5 s, the exit must come from the event and not from the longer wait.
    engine::testing::TestClock::advance(0.4f);
    EXPECT_EQ(runningLayer(), "MapScene");
    engine::testing::TestClock::advance(0.2f);
    EXPECT_EQ(runningLayer(), "MainScene") << "0.5 s after the last item, before the 2.5 s";
}

TEST(GameFailAnalysisTest, TheAdviceFollowsTheLevelAndTheKindOfBattle) {
    using scene::map::GameFailAnalysis;
    struct Case {
        std::uint16_t level;
        entities::GameType type;
        std::array<scene::map::UpgradePowerType, 3> kinds;
    };
    // Levels 25 and 33 appear twice with different kinds of battle: there only the middle advice
    // changes, for example from UPGRADE_CHANGE_ARMY in a story to UPGRADE_EMPLOY in a guild
    // battle, while the outer two follow the level.
    const Case cases[] = {
        {11, entities::GAME_STORY, {scene::map::UPGRADE_EQUIP, scene::map::UPGRADE_ARMY, scene::map::UPGRADE_SKILL}},
        {12, entities::GAME_RIVALRY, {scene::map::UPGRADE_EQUIP, scene::map::UPGRADE_STRENGTHEN, scene::map::UPGRADE_ARMY}},
        {25, entities::GAME_STORY, {scene::map::UPGRADE_STRENGTHEN, scene::map::UPGRADE_CHANGE_ARMY, scene::map::UPGRADE_TECH}},
        {25, entities::GAME_GUILD, {scene::map::UPGRADE_STRENGTHEN, scene::map::UPGRADE_EMPLOY, scene::map::UPGRADE_TECH}},
        {33, entities::GAME_STORY, {scene::map::UPGRADE_HOROSCOPE, scene::map::UPGRADE_ARMY, scene::map::UPGRADE_INLAY}},
        {33, entities::GAME_RIVALRY, {scene::map::UPGRADE_HOROSCOPE, scene::map::UPGRADE_EMPLOY, scene::map::UPGRADE_INLAY}},
        {36, entities::GAME_STORY, {scene::map::UPGRADE_HOROSCOPE, scene::map::UPGRADE_INLAY, scene::map::UPGRADE_GUILD}},
    };
    // The arrays are compared place by place, so the order of the three kinds counts as well. The
    // level is printed to find the failing row.
    for (const Case& c : cases) EXPECT_EQ(GameFailAnalysis::adviceFor(c.level, c.type).kinds, c.kinds) << c.level;
    // texts runs parallel to kinds: entry 1 belongs to UPGRADE_EMPLOY in this case. EXPECT_STREQ
    // compares the characters, where a plain comparison would compare pointers.
    EXPECT_STREQ(GameFailAnalysis::adviceFor(33, entities::GAME_RIVALRY).texts[1], "failanalysis_employ3");
}

TEST_F(MapSceneTest, TheAdvicePanelShowsOnTheMapAndItsMessageFinishesAtOnce) {
    ASSERT_NE(openMap(), nullptr);
    scene::map::GameFailAnalysisMessage* message = scene::map::GameFailAnalysisMessage::create(entities::GAME_STORY);
    // Run directly instead of through the message queue. It counts as done at once although the
    // panel stays open, so a queue holding it would not wait for the player to close the panel.
    message->onExecute();
    EXPECT_TRUE(message->isDone());
    auto* panel = engine::testing::findByType<scene::map::GameFailAnalysis>(engine::testing::runningScene());
    ASSERT_NE(panel, nullptr);
    engine::testing::TestClock::runFrames(1);
    EXPECT_NE(panel->getAdviceLabel(), nullptr);
    EXPECT_NE(panel->getAdviceLabel()->getText().find(", "), std::string::npos);
}

}  // namespace

namespace {

// A maze floor (maze 1, floor 3) where the own player lies dead.
class MazeFloorTest : public maptest::MapSession {
protected:
    // value8 is the maze and value16 the floor. The own player's unit carries "dead", which makes
    // the scene ask about rebirth as soon as the map opens.
    std::string startState() const override {
        return R"({"map": {"map_id": 1, "type": 5, "value16": 3, "value8": 1, "x": 300, "y": 600,
                   "units": [{"id": 23, "type": 10, "uid": 1001, "x": 300, "y": 600, "dead": true}]}})";
    }
    static scene::map::UIRebornBox* rebornBox() {
        return engine::testing::findByType<scene::map::UIRebornBox>(engine::testing::runningScene());
    }
};

TEST_F(MazeFloorTest, RebirthWithFourDiamondsAsksAgainAndWithFiveIsSent) {
    dal::gMaze->maze1->rebirthCost = 1;
    // Both kinds of diamonds count towards the price, which is 5 at a rebirthCost of 1: 3 + 1 = 4
    // is refused, 4 + 1 = 5 goes through.
    dal::gCharacter->wallet.diamonds = 3;
    dal::gCharacter->wallet.boundDiamonds = 1;
    ASSERT_NE(openMap(), nullptr);
    EXPECT_TRUE(mapScene->getMazeProgress()->isVisible());
    scene::map::UIRebornBox* box = rebornBox();
    ASSERT_NE(box, nullptr) << "the dead player is asked";
    EXPECT_EQ(box->getFrame()->getContentSize().width, scene::map::UIRebornBox::kMinFrameWidth);
    ui::TipText::clearShownRecord();
    box->onMenuItemClick(box->getRebornItem());
    ASSERT_FALSE(ui::TipText::shownRecord().empty());
    EXPECT_EQ(ui::TipText::shownRecord().back().text, GameUtils::getLocalizedString("diamond_not_enough"));
    // The refused click puts up the question again. After a frame the box is looked up anew,
    // because the old pointer need not be the box now on screen.
    engine::testing::TestClock::runFrames(1);
    box = rebornBox();
    ASSERT_NE(box, nullptr) << "asked again";
    // Raised while the box is already open: the wallet is read at the click, not when the box was
    // built.
    dal::gCharacter->wallet.diamonds = 4;
    bodiesOf(608);
    box->onMenuItemClick(box->getRebornItem());
    EXPECT_EQ(bodiesOf(608).size(), 1u);
}

}  // namespace

namespace {

// No map at the login: the test enters the sample story as the story window does.
class SampleStoryTest : public maptest::MapSession {
protected:
    // The empty state carries no map, so dal::gMap gets its map only from the story that the test
    // enters.
    std::string startState() const override { return "{}"; }
};

TEST_F(SampleStoryTest, TheStorysMapComesWithItsUnitsAndTheirInteractions) {
    // enter() sends the request and the empty delivery lets the test server answer it. openMap()
    // has to wait until that answer has filled mapInfo.
    dal::gStory->enter(1);
    deliver("");
    ASSERT_NE(dal::gMap->mapInfo, nullptr);
    ASSERT_NE(openMap(), nullptr);
    std::vector<std::uint32_t> ids;
    for (const auto& [id, node] : stage()->getUnits()) ids.push_back(id);
    // The vectors are compared in order, so this relies on getUnits() running through the ids from
    // low to high.
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{41, 42, 43, 44, 45, 46, 47}));
    ASSERT_NE(stage()->getPlayer(), nullptr);

    auto* box = dynamic_cast<scene::map::Box*>(stage()->findUnit(45));
    ASSERT_NE(box, nullptr);
    // The click only asks the server for the contents; the list opens with the answer that the
    // next delivery brings.
    box->onClick();
    deliver("");
    EXPECT_NE(engine::testing::findByType<ui::droplist::UIDropListBox>(engine::testing::runningScene()), nullptr)
        << "the contents came and the list opened";

    lua_State* state = stage()->getMapScript()->getState();
    bodiesOf(609);
    // luaL_dostring gives 0 on success, so an unknown id is no script error: the call simply sends
    // nothing.
    ASSERT_EQ(luaL_dostring(state, "map_removeNpc(999)"), 0);
    EXPECT_TRUE(bodiesOf(609).empty()) << "no monster has that id";
    ASSERT_EQ(luaL_dostring(state, "map_removeNpc(103)"), 0);
    // The script names the hermit as 103, but the request names its unit on the map: 2C000000 is
    // 0x2C = 44 with the low byte first. The node itself stays until the server's removal arrives.
    EXPECT_EQ(bodiesOf(609), (std::vector<std::string>{"2C000000"}));
    deliver("");
    EXPECT_EQ(stage()->findUnit(44), nullptr) << "the server took the hermit away";
}

}  // namespace

namespace {

// Searches the running scene at each call and gives null once the panel is closed, so a test need
// not touch a panel that may be gone.
scene::map::GameFailAnalysis* shownAdvice() {
    return engine::testing::findByType<scene::map::GameFailAnalysis>(engine::testing::runningScene());
}

// The advice's round buttons lie where a window opened over the panel has its slots: the window
// on top takes those touches, and on top the advice buttons still open their window.
TEST_F(SampleStoryTest, TheAdvicePanelsButtonsYieldToABoxListOpenedOverThem) {
    dal::gStory->enter(1);
    deliver("");
    ASSERT_NE(openMap(), nullptr);
    scene::map::GameFailAnalysisMessage::create(entities::GAME_STORY)->onExecute();
    engine::testing::TestClock::runFrames(1);
    scene::map::GameFailAnalysis* advice = shownAdvice();
    ASSERT_NE(advice, nullptr);
    // Worked out from the character's own level, so the test keeps finding the right button if the
    // session's level changes. The buttons carry their kind as tag, and kinds[1] is the middle
    // one.
    const auto kinds = scene::map::GameFailAnalysis::adviceFor(dal::gCharacter->selfInfo.level, entities::GAME_STORY).kinds;
    const engine::Node* middle = engine::testing::findByTag(advice, kinds[1]);
    ASSERT_NE(middle, nullptr);

    auto* box = dynamic_cast<scene::map::Box*>(stage()->findUnit(45));
    ASSERT_NE(box, nullptr);
    box->onClick();
    deliver("");
    ASSERT_NE(engine::testing::findByType<ui::droplist::UIDropListBox>(engine::testing::runningScene()), nullptr);
    // The tap goes to the button's place on the screen, not to the button itself, so whatever lies
    // on top there receives it.
    engine::testing::TouchInput::tapNode(middle);
    engine::testing::TestClock::runFrames(1);
    EXPECT_EQ(shownAdvice(), advice) << "the list over the panel took the tap";

    // The list has to be closed and a frame run before the second tap; otherwise the tap would
    // land on the list again.
    engine::testing::findByType<ui::droplist::UIDropListBox>(engine::testing::runningScene())->closeWindow(false);
    engine::testing::TestClock::runFrames(1);
    engine::testing::TouchInput::tapNode(middle);
    engine::testing::TestClock::runFrames(1);
    EXPECT_EQ(shownAdvice(), nullptr) << "alone on the map, the advice button opens its window and closes the panel";
}

}  // namespace
