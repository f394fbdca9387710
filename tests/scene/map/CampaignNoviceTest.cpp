/*
 * Drives the tutorial controller on map 600 through its steps and checks what it sends to the
 * server, shows to the player and holds back. Each test calls enter() with a step, quests and
 * units; open() then shows the map scene, check() lets the delayed check run, and send() or
 * deliver() plays server messages. dal::gNovice holds the step the client has reached, and
 * stepsSent() reads back the steps it reported. The order matters: the login data must be set in
 * enter(), and any hold on dal::gNovice before open().
 */
#include "scene/map/CampaignNovice.h"

#include <gtest/gtest.h>

#include <string>

#include "MapSession.h"
#include "dal/Novice.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "scene/map/MapScene.h"
#include "scene/map/Monster.h"
#include "scene/map/NoviceMark.h"
#include "scene/map/Stage.h"
#include "support/AvatarArt.h"
#include "support/LogLines.h"
#include "testing/AudioRecord.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"
#include "ui/TipText.h"
#include "ui/drama/DramaLayer.h"
#include "ui/novice/MaskLayer.h"
#include "ui/novice/NicknameLayer.h"

namespace {

// What a test varies about the login. Only step has no default, so enter({0}) leaves the quest
// list empty. units must be a JSON list with at least one unit, because startState() cuts off its
// first bracket and joins the rest after a comma.
struct MapStart {
    std::uint32_t step;
    std::string quests = "[]";
    std::string units = R"([{"id": 4000, "type": 3, "tplid": 40, "x": 700, "y": 700},
                            {"id": 44, "type": 12, "tplid": 44, "x": 1442, "y": 549}])";
    std::uint32_t profession = 1;
};

// The tutorial map (600, type 4) at a step; the controller checks 0.1 s after the map opens.
class CampaignNoviceTest : public maptest::MapSession {
protected:
    // Empty, so that gtest's own call starts no session: the start state is not known until the
    // test body calls enter(), which runs the real set-up.
    void SetUp() override {}

    // start_ is filled before the base set-up because character() and startState() read it. The
    // tip record is cleared last, so it holds only tips shown after the login.
    void enter(const MapStart& start) {
        start_ = start;
        maptest::MapSession::SetUp();
        ui::TipText::clearShownRecord();
    }
    std::string character() const override {
        return R"({"profession": )" + std::to_string(start_.profession) + "}";
    }
    // Puts the own player, unit 23, in front of the test's units. substr(1) turns "[{...}]" into
    // "{...}]", so the bracket that closes the test's list also closes the joined one.
    std::string startState() const override {
        return R"({"step": )" + std::to_string(start_.step) + R"(, "quests": )" + start_.quests +
               R"(, "map": {"map_id": 600, "type": 4, "x": 300, "y": 600, "units": [{"id": 23, "type": 10,
               "uid": 1001, "x": 300, "y": 600}, )" + start_.units.substr(1) + "}}";
    }
    // The map scene without a delivery, so that the requests of its entry stay unread.
    scene::MapScene* open() {
        // Unlike openMap(), this does not add 0.1 s either, so a test can look at the map before
        // the controller's first check.
        engine::Director::getInstance()->replaceScene(scene::MapScene::scene());
        engine::testing::TestClock::runFrames(2);
        mapScene = engine::testing::findByType<scene::MapScene>(engine::testing::runningScene());
        return mapScene;
    }
    // Pushes the messages; the requests sent so far are kept for stepsSent.
    void send(const std::string& messages) {
        // A test that calls deliver() directly drops the requests which that call returns, so
        // stepsSent() would miss them; use send() where the steps are checked later.
        for (std::string& request : deliver(messages)) seen_.push_back(std::move(request));
    }
    // The bodies of the step requests since the map opened.
    std::vector<std::string> stepsSent() {
        // The empty delivery fetches what was sent since the last one, without giving the client a
        // message.
        send("");
        std::vector<std::string> steps;
        // rfind with position 0 matches at the start only, and the space after the opcode keeps a
        // longer number such as 12010 out. The body is hex with the low byte first: step 2 reads
        // "0200".
        for (const std::string& request : seen_)
            if (request.rfind("opcode=1201 ", 0) == 0) steps.push_back(request.substr(request.find("body=") + 5));
        return steps;
    }
    // The extra 0.05 s puts the clock past the delay instead of exactly on it.
    static void check() { engine::testing::TestClock::advance(scene::map::CampaignNovice::kCheckDelay + 0.05f); }
    static ui::novice::MaskLayer* mask() { return ui::novice::MaskLayer::getInstance(); }

    MapStart start_{0};
    // Grows for the whole test: stepsSent() does not clear it, so a second call returns the
    // earlier steps again.
    std::vector<std::string> seen_;
};

TEST_F(CampaignNoviceTest, ABattleWonBeforeEntryCompletesItsStepAtOnce) {
    // Progress 1 of 1 means that the quest is already met. check() is not called, so the step must
    // move from 1 to 2 during the opening; the request carries the new step, not the finished one.
    enter({1, R"([{"id": 1001, "progress": 1, "target": 1}])"});
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(dal::gNovice->step, 2u) << "before the 0.1 s check";
    EXPECT_EQ(stepsSent(), std::vector<std::string>{"0200"});
}

TEST_F(CampaignNoviceTest, Step1MarksTheFirstMonsterOnceTheHoldIsCleared) {
    enter({1, R"([{"id": 1001, "progress": 0, "target": 1}])"});
    // Set before open(), so that the first check already finds the hold. The quest list lifts it
    // later and makes up for the skipped check.
    dal::gNovice->waitingQuestUpdate = true;
    ASSERT_NE(open(), nullptr);
    // Walking and the monsters are both held from the opening on, before any check has run; they
    // are released together once the step has started.
    EXPECT_FALSE(stage()->touchWalk);
    EXPECT_FALSE(stage()->isAiEnabled());
    check();
    scene::map::Monster* wolf = stage()->findMonster(4000);
    ASSERT_NE(wolf, nullptr);
    EXPECT_EQ(scene::map::NoviceMark::find(wolf), nullptr) << "nothing acts under the hold";
    deliver(R"({"message": "quests", "quests": [{"id": 1001, "progress": 0, "target": 1}]})");
    EXPECT_NE(scene::map::NoviceMark::find(wolf), nullptr) << "the skipped check ran after the quest list";
    EXPECT_TRUE(stage()->touchWalk);
    EXPECT_TRUE(stage()->isAiEnabled());
}

TEST_F(CampaignNoviceTest, AGuideWhoseStageWasRebuiltTouchesNothingOfTheOldOne) {
    enter({1, R"([{"id": 1001, "progress": 0, "target": 1}])"});
    dal::gNovice->waitingQuestUpdate = true;
    ASSERT_NE(open(), nullptr);
    check();
    // The reload must come before the quest list: it replaces the stage while the check is still
    // held, so the step starts when its own stage is gone. In the other order it would run on the
    // live stage.
    deliver(R"({"message": "map_reload", "map_id": 600})");
    deliver(R"({"message": "quests", "quests": [{"id": 1001, "progress": 0, "target": 1}]})");
    EXPECT_TRUE(support::logged("CampaignNovice: step without its stage"));
}

TEST_F(CampaignNoviceTest, TheArchersWeaponIsPickedUpOnlyAsAPropAtStep9) {
    MapStart start{9};
    start.profession = 4;
    enter(start);
    ASSERT_NE(open(), nullptr);
    check();
    EXPECT_EQ(mask()->getParent(), stage());
    EXPECT_EQ(mask()->getText(), "novice_pickup_weapon");
    EXPECT_FALSE(mask()->isSwallowing()) << "the player walks to the weapon";
    // Both units leave with the same message, so the controller has to tell them apart by kind:
    // 4000 is of type 3, 44 of type 12. Only the second moves step 9 to 10, sent as "0A00".
    send(R"({"message": "map_unit_remove", "id": 4000})");
    EXPECT_EQ(dal::gNovice->step, 9u) << "a monster is no weapon";
    send(R"({"message": "map_unit_remove", "id": 44})");
    EXPECT_EQ(dal::gNovice->step, 10u);
    EXPECT_EQ(stepsSent(), std::vector<std::string>{"0A00"});
    // An assertion rather than an expectation, because back() on an empty record is undefined.
    ASSERT_FALSE(ui::TipText::shownRecord().empty());
    EXPECT_EQ(ui::TipText::shownRecord().back().text, "You found Recruit's bow.");
    EXPECT_TRUE(mask()->isBare());
}

TEST_F(CampaignNoviceTest, Step4WithoutItsMonsterCompletesTheStep) {
    // Quest 1002 still stands at 0 of 1, so it cannot be what completes the step. The default
    // units hold no monster for step 4, and the step passes on to 5 instead of leaving the player
    // with nothing to do.
    enter({4, R"([{"id": 1002, "progress": 0, "target": 1}])"});
    ASSERT_NE(open(), nullptr);
    check();
    EXPECT_EQ(dal::gNovice->step, 5u);
    EXPECT_EQ(stepsSent(), std::vector<std::string>{"0500"});
}

TEST_F(CampaignNoviceTest, ARepeatedCheckStartsNoSecondDrama) {
    enter({0});
    ASSERT_NE(open(), nullptr);
    check();
    engine::testing::TestClock::advance(0.6f);  // slid in
    ui::drama::DramaLayer* drama = ui::drama::DramaLayer::sharedDramaLayer();
    ASSERT_TRUE(drama->isDialogueActive());
    EXPECT_EQ(drama->getDramaId(), 1);
    scene::map::CampaignNovice* novice = engine::testing::findByType<scene::map::CampaignNovice>(mapScene);
    ASSERT_NE(novice, nullptr);
    // Calls the check by hand while the first drama is still talking. The log line shows that the
    // call got as far as the guard and was turned away there.
    novice->checkNovice();
    EXPECT_TRUE(support::logged("CampaignNovice: step 0 already runs"));
}

TEST_F(CampaignNoviceTest, Step7ShowsOneNicknameLayerHoweverOftenItIsChecked) {
    enter({7});
    ASSERT_NE(open(), nullptr);
    check();
    EXPECT_EQ(engine::testing::findAll<ui::novice::NicknameLayer>(engine::testing::runningScene()).size(), 1u);
    // Reaches the check through the event this time. The layer count alone would also pass if the
    // check never ran; the log line proves that it ran and was refused.
    dal::gNovice->stepEvent.trigger();
    EXPECT_EQ(engine::testing::findAll<ui::novice::NicknameLayer>(engine::testing::runningScene()).size(), 1u);
    EXPECT_TRUE(support::logged("CampaignNovice: step 7 already runs"));
}

TEST_F(CampaignNoviceTest, TheHornsPauseEndsOnceItsEffectIsOver) {
    enter({6});
    ASSERT_NE(open(), nullptr);
    check();
    engine::testing::TestClock::advance(0.6f);  // slid in
    ui::drama::DramaLayer* drama = ui::drama::DramaLayer::sharedDramaLayer();
    ASSERT_TRUE(drama->isDialogueActive());
    ASSERT_EQ(drama->getDramaId(), 4);
    scene::map::CampaignNovice* novice = engine::testing::findByType<scene::map::CampaignNovice>(mapScene);
    ASSERT_NE(novice, nullptr);
    // Called by hand, so that the pause starts at a known moment. If the sequence that resumes the
    // drama ended together with the removed sprite, the drama would stay paused for good.
    novice->onDramaCallback(1);
    EXPECT_TRUE(drama->isPaused()) << "held while the horn sounds";
    engine::testing::TestClock::advance(1.5f);
    EXPECT_FALSE(drama->isPaused()) << "the removed sprite's sequence still resumed the drama";
}

// Mend: the horn sounded once, before the delay; it sounds with each of the three plays.
TEST_F(CampaignNoviceTest, TheHornSoundsWithEachPlayAfterTheDelay) {
    support::registerFigure("effect/ty/fusu");
    enter({6});
    ASSERT_NE(open(), nullptr);
    check();
    engine::testing::TestClock::advance(0.6f);  // slid in
    scene::map::CampaignNovice* novice = engine::testing::findByType<scene::map::CampaignNovice>(mapScene);
    ASSERT_NE(novice, nullptr);
    // Counts the horn's sound alone among the recorded effects; adding the comparison adds 1 for a
    // match and 0 otherwise.
    const auto horns = [] {
        std::size_t count = 0;
        for (const auto& call : engine::testing::AudioRecord::callsOf("playEffect")) count += call.file == "audio/fusu.mp3";
        return count;
    };
    // Drops the sounds of the opening and of the drama so far, so that the count starts at 0 with
    // the callback.
    engine::testing::AudioRecord::reset();
    novice->onDramaCallback(1);
    EXPECT_EQ(horns(), 0u) << "not before the delay";
    engine::testing::TestClock::advance(1.05f);
    // What the first play alone has sounded. The test does not fix this at 1: with 1 sound per
    // play the total must be 3, with 2 it must be 6.
    const std::size_t effects = horns();
    ASSERT_GT(effects, 0u);
    // Another 2 s for the remaining plays. The record is not reset in between, so the total
    // includes the first play and is compared with three times its count.
    for (int frame = 0; frame < 20; ++frame) engine::testing::TestClock::advance(0.1f);
    EXPECT_EQ(horns(), 3 * effects) << "once with each of the three plays";
    EXPECT_FALSE(ui::drama::DramaLayer::sharedDramaLayer()->isPaused());
}

}  // namespace
