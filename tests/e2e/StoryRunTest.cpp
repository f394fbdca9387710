// The sample story played against the game server's account state: the stage is entered, both
// entry dialogues are tapped through, the player walks by touch, meets the wolf (the elder's
// warning, a lost fight, a won rematch), takes the big prize box's contents into the bag, and the
// exit button leads back to the city. A later login stands on the map as it was left.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dal/Bag.h"
#include "dal/Map.h"
#include "dal/Story.h"
#include "scene/SceneMgr.h"
#include "scene/main/MainMenuLayer.h"
#include "shared/AutoObserver.h"
#include "shared/function.h"
#include "support/BattleStop.h"
#include "support/LogLines.h"
#include "engine/Director.h"
#include "scene/map/MapScene.h"
#include "scene/map/Player.h"
#include "scene/map/Stage.h"
#include "support/SceneSession.h"
#include "support/Taps.h"
#include "testing/NodeQueries.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/Button.h"
#include "ui/droplist/UIDropListBox.h"
#include "ui/drama/DramaLayer.h"

namespace {

using engine::testing::TestClock;
using engine::testing::TouchInput;

constexpr double StepSeconds = 10;
constexpr int TapBound = 20;
constexpr int FrameBound = 120;
constexpr int WalkFrames = 1200;
constexpr double BattleSeconds = 20;
constexpr std::uint32_t Wolf = 42;
constexpr std::uint32_t PrizeBox = 46;
constexpr std::uint32_t PrizeItem = 2001;
const engine::Point WalkTarget(200, 450);

// A battle's start switches to the battle scene, as the monitor does; its end returns by itself.
struct BattleSwitch {
    BattleSwitch() { dal::gGame->gameStartEvent.attach(shared::bind_observer(&BattleSwitch::onStart, this, observer)); }
    void onStart() { scene::SceneMgr::enterGame(false, 0); }
    shared::AutoObserver observer;
};

class StoryRunTest : public support::SceneSessionTest {
protected:
    void SetUp() override {
        support::SceneSessionTest::SetUp();
        engine::testing::registerImage("map/forest01.pvr.ccz", 1600, 1200);
        engine::testing::TestRandom::seed(7);
    }
    static scene::MapScene* mapScene() {
        return engine::testing::findByType<scene::MapScene>(engine::testing::runningScene());
    }
    static scene::map::Stage* stage() { return mapScene() ? mapScene()->getStage() : nullptr; }
    static bool standsOnMap() { return stage() && stage()->getPlayer() && stage()->findUnit(PrizeBox); }
    // The requests of this opcode sent since the last look.
    int sent(int opcode) {
        const std::string head = "opcode=" + std::to_string(opcode) + " ";
        int count = 0;
        for (const std::string& request : deliver("")) count += request.rfind(head, 0) == 0;
        return count;
    }
    // Taps each line of the entry dialogues until the monsters may move again.
    static void talkThrough() {
        ui::drama::DramaLayer* drama = ui::drama::DramaLayer::sharedDramaLayer();
        for (int tap = 0; tap < TapBound && !stage()->isAiEnabled(); ++tap) {
            TestClock::runUntil([&] { return drama->isDialogueActive() || stage()->isAiEnabled(); }, FrameBound);
            if (drama->isDialogueActive()) TouchInput::tap(engine::Point(480, 320));
        }
    }
    // The story entered and its map shown, its entry dialogues talked through.
    void enterTheStory() {
        dal::gStory->enter(1);
        deliver("");
        ASSERT_NE(dal::gMap->mapInfo, nullptr) << "the story's map was entered";
        showTheMap();
        ASSERT_TRUE(TestClock::runUntil([] { return ui::drama::DramaLayer::sharedDramaLayer()->isDialogueActive(); },
                                        FrameBound))
            << "the entry dialogue did not start";
        talkThrough();
        ASSERT_TRUE(stage()->isAiEnabled()) << "the entry dialogues did not end";
    }
    // The entered map on its scene, as the monitor switches.
    void showTheMap() {
        engine::Director::getInstance()->replaceScene(scene::MapScene::scene());
        ASSERT_TRUE(server.runUntil([] { return stage() && stage()->getPlayer() && stage()->findUnit(Wolf); },
                                    StepSeconds))
            << "the story's map did not show";
        TestClock::advance(0.1f);
        deliver("");
    }
    // A touch on the ground walks the player to its end, the monsters holding still meanwhile.
    void walk() {
        scene::map::Player* player = stage()->getPlayer();
        stage()->setAiEnabled(false);
        TouchInput::tap(stage()->convertToWorldSpace(WalkTarget));
        ASSERT_TRUE(TestClock::runUntil([&] { return player->isMoving(); }, FrameBound)) << "the touch did not walk";
        ASSERT_TRUE(TestClock::runUntil([&] { return !player->isMoving(); }, WalkFrames)) << "the walk did not end";
        stage()->setAiEnabled(true);
    }
    // The box's contents asked by a touch, taken into the bag by the list's button.
    void takeTheBox() {
        TouchInput::tap(boxOnScreen());
        deliver("");
        auto* list = engine::testing::findByType<ui::droplist::UIDropListBox>(engine::testing::runningScene());
        ASSERT_NE(list, nullptr) << "the box's contents came";
        support::tap(list->getButton());
        deliver("");
    }
    engine::Point boxOnScreen() const {
        scene::map::Unit* box = stage()->findUnit(PrizeBox);
        return box->getParent()->convertToWorldSpace(box->getPosition());
    }
};

TEST_F(StoryRunTest, TheStoryIsTalkedThroughWalkedItsBoxTakenAndLeftForTheCity) {
    ASSERT_NO_FATAL_FAILURE(enterTheStory());
    EXPECT_EQ(ui::drama::DramaLayer::sharedDramaLayer()->getDramaId(), 3);

    // A touch on the ground walks the player; its arrival reports the place. The monsters hold still
    // meanwhile (as the script holds them in a dialogue): where the wolf's patrol stands when the
    // walk starts depends on how long the server took before, and it may meet the player half-way.
    scene::map::Player* player = stage()->getPlayer();
    const engine::Point before = player->getPosition();
    sent(601);
    ASSERT_NO_FATAL_FAILURE(walk());
    EXPECT_NE(player->getPosition(), before);
    EXPECT_GE(sent(601), 1) << "the walk's end is reported";

    // The wolf, walked up to, has the elder speak first; its first fight is lost, the rematch won.
    BattleSwitch battles;
    for (const bool won : {false, true}) {
        SCOPED_TRACE(won ? "the rematch" : "the first fight");
        support::BattleStop stop;
        TouchInput::tap(stage()->convertToWorldSpace(stage()->findUnit(Wolf)->getPosition()));
        ASSERT_TRUE(server.runUntil([&] {
            if (stage() && ui::drama::DramaLayer::sharedDramaLayer()->isDialogueActive()) talkThrough();
            return stop.stopped;
        }, BattleSeconds)) << "no fight came to its stop";
        EXPECT_EQ(stop.win, won);
        const support::BattleStop::Listed rewards{{1, 120}, {5, 50}};
        EXPECT_EQ(stop.listed, won ? rewards : support::BattleStop::Listed{})
            << "a won fight drops the story row's gold and experience, a lost one none";
        ASSERT_TRUE(server.runUntil(standsOnMap, BattleSeconds)) << "the battle did not return to the map";
        TestClock::advance(0.1f);
        deliver("");
    }
    EXPECT_EQ(stage()->findUnit(Wolf), nullptr) << "the beaten wolf left the map";

    // The box: a touch asks its contents, the list's button takes them into the bag.
    const std::uint32_t held = dal::gBag->getBagItemCountByTplId(PrizeItem);
    ASSERT_NO_FATAL_FAILURE(takeTheBox());
    EXPECT_EQ(dal::gBag->getBagItemCountByTplId(PrizeItem), held + 5) << "the box's items are in the bag";
    EXPECT_EQ(stage()->findUnit(PrizeBox), nullptr) << "the box was taken";
    EXPECT_FALSE(support::loggedStartingWith("can not find item tpl")) << "the box holds known items only";

    // The exit, confirmed, leads back to the city.
    support::tap(mapScene()->getMenuLayer()->getButton(scene::main::MainMenuLayer::BUTTON_EXIT));
    support::tapTipBoxConfirm();
    TestClock::runFrames(2);
    EXPECT_EQ(sent(620), 1);
    EXPECT_EQ(engine::testing::className(engine::testing::runningScene()->getChildren().front()), "MainScene");
    EXPECT_EQ(dal::gMap->mapInfo, nullptr);
}

// The server keeps the account as it stands: the next session's login enters the map again, the
// player where the walk ended, the box taken gone, the wolf still there.
TEST_F(StoryRunTest, ALaterLoginStandsOnTheStoryMapAsItWasLeft) {
    ASSERT_NO_FATAL_FAILURE(enterTheStory());
    ASSERT_NO_FATAL_FAILURE(walk());
    ASSERT_NO_FATAL_FAILURE(takeTheBox());
    const engine::Point walked = stage()->getPlayer()->getPosition();
    deliver("");

    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    TestClock::runFrames(1);
    logInAgain();
    ASSERT_NE(dal::gMap->mapInfo, nullptr) << "the login entered the map";
    ASSERT_NO_FATAL_FAILURE(showTheMap());
    const engine::Point standing = stage()->getPlayer()->getPosition();
    EXPECT_NEAR(standing.x, walked.x, 1) << "where the walk ended";
    EXPECT_NEAR(standing.y, walked.y, 1);
    EXPECT_EQ(stage()->findUnit(PrizeBox), nullptr) << "the box was taken";
    EXPECT_NE(stage()->findUnit(Wolf), nullptr) << "the wolf is still to fight";
}

}  // namespace
