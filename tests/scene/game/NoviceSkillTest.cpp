/*
 * Runs the tutorial lessons inside a test battle. A test picks a tutorial step, lets the lesson's
 * check delay pass, then looks at the mask, the drama or the card on screen and counts the
 * requests sent. Opcode 515 pauses the battle and 516 resumes it, so a count of zero for 516 means
 * the battle is still waiting. battleAt writes the step and the flag before it opens the scene,
 * and story tests set the story id before calling it.
 */
#include "scene/game/NoviceSkill.h"

#include <gtest/gtest.h>

#include "BattleBench.h"
#include "dal/Character.h"
#include "dal/Map.h"
#include "dal/Novice.h"
#include "entities/StoryMapInfo.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "scene/game/SpellGrid.h"
#include "scene/game/UIMenuLayer.h"
#include "support/LogLines.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/drama/DramaLayer.h"
#include "ui/novice/MaskLayer.h"
#include "ui/weaknovice/FunctionOpen.h"

namespace {

using scene::game::UIMenuLayer;

// A battle at a tutorial step: the lesson pauses it on the server and resumes it after its touch.
class NoviceSkillTest : public scenetest::BattleBench {
protected:
    // The bar text is pasted into the message as JSON, each entry being slot, spell, cooldown in
    // milliseconds and mana cost. The default has slot 0 only, so a lesson about spell button 1
    // finds no button unless a test passes a second entry. The requests returned by the start
    // message are kept, since the pause is already among them.
    UIMenuLayer* battleAt(std::uint32_t step, bool autoFightLearned = false,
                          const std::string& bar = "[[0, 11, 2000, 10]]") {
        dal::gNovice->step = step;
        dal::gNovice->flags.set(dal::WEAK_NOVICE_STORY_OPEN, autoFightLearned);
        openScene(6);
        seen_ = deliver(R"({"message": "game_start", "type": 6}, {"message": "creature", "kind": 3, "team": 1, "grid": 1,
                    "uid": 1001, "extra": 40, "bar": )" + bar + "}");
        return engine::testing::findByType<UIMenuLayer>(engine::Director::getInstance()->getRunningScene());
    }
    // Steps slightly past the delay, so the check has run whatever the rounding of the frame
    // times.
    static void lessonDue() { engine::testing::TestClock::advance(scene::game::NoviceSkill::kCheckDelay + 0.05f); }
    static ui::novice::MaskLayer* mask() { return ui::novice::MaskLayer::getInstance(); }
    // Where the ring stands on the screen: its anchor, whatever the size of its art.
    static engine::Point ringAt() {
        // The ring's position is in its parent's coordinates, so the parent, not the ring,
        // converts it to the screen.
        engine::Sprite* ring = mask()->getRing();
        return ring->getParent()->convertToWorldSpace(ring->getPosition());
    }
    // Requests of that opcode since the battle began.
    int sent(int opcode) {
        // An empty deliver hands over the requests sent since the last one, and each is handed
        // over once. Keeping them makes the count cumulative: a test may read 0 for an opcode,
        // tap, and then read 1.
        for (std::string& request : deliver("")) seen_.push_back(std::move(request));
        return countOf(seen_, opcode);
    }

    // Replaced, not extended, by battleAt, so each battle starts its own count.
    std::vector<std::string> seen_;
};

TEST_F(NoviceSkillTest, Step1PointsAtSpellButton0AndItsTouchResumesTheBattle) {
    UIMenuLayer* bar = battleAt(1);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(sent(515), 1) << "paused at once";
    EXPECT_FALSE(bar->getAutoButton()->isVisible()) << "auto fight not learned yet";
    lessonDue();
    ASSERT_TRUE(mask()->isShown());
    EXPECT_EQ(mask()->getText(), "novice_use_skill");
    EXPECT_EQ(sent(516), 0) << "the battle waits for the touch";
    engine::testing::TouchInput::tap(ringAt());
    EXPECT_EQ(sent(516), 1);
    EXPECT_FALSE(mask()->isShown());
}


class NoviceSkillResumeTest : public NoviceSkillTest, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(NoviceSkillResumeTest, OtherStepsAndLessonsWithoutTheirButtonResumeAtOnce) {
    battleAt(GetParam());
    lessonDue();
    EXPECT_EQ(sent(516), 1) << "step 11 has no spell button 1 here";
    EXPECT_FALSE(mask()->isShown());
}

// 2 stands for a step that has no lesson here; 11 has one, but its button is missing from the
// default bar.
INSTANTIATE_TEST_SUITE_P(Steps, NoviceSkillResumeTest, ::testing::Values(2u, 11u));

TEST_F(NoviceSkillTest, Step4DramaEndWithoutSpellButton1ResumesTheBattle) {
    battleAt(4);
    lessonDue();
    engine::testing::TestClock::advance(0.6f);  // slid in
    ui::drama::DramaLayer* drama = ui::drama::DramaLayer::sharedDramaLayer();
    ASSERT_TRUE(drama->isDialogueActive());
    EXPECT_EQ(drama->getDramaId(), 3);
    ASSERT_FALSE(drama->lineCallback.empty());
    // Ends the drama by hand with -1. With no button 1 to teach next, the lesson has to resume the
    // battle itself.
    drama->lineCallback(-1);
    EXPECT_EQ(sent(516), 1) << "the battle was left paused for good";
}

TEST_F(NoviceSkillTest, Step4AfterASkillPopupWithoutItsSkillTeachesSpellButton1) {
    dal::gCharacter->selfInfo.profession = 3;  // no skill of its own: the popup ends at once
    UIMenuLayer* bar = battleAt(4, false, "[[0, 11, 2000, 10], [1, 21, 5000, 40]]");
    lessonDue();
    ui::drama::DramaLayer* drama = ui::drama::DramaLayer::sharedDramaLayer();
    ASSERT_FALSE(drama->lineCallback.empty());
    drama->lineCallback(-1);
    EXPECT_TRUE(support::loggedStartingWith("skill popup: no skill template"));
    ASSERT_TRUE(mask()->isShown());
    EXPECT_EQ(mask()->getText(), "novice_use_skill");
    // The ring has to stand on the origin of button 1, which exists here because the bar was given
    // a second entry.
    EXPECT_EQ(ringAt(),
              bar->findSpellByIndex(1)->convertToWorldSpace(engine::Point()));
    EXPECT_EQ(sent(516), 0);
    engine::testing::TouchInput::tap(ringAt());
    EXPECT_EQ(sent(516), 1);
}

TEST_F(NoviceSkillTest, Story201TeachesAutoFightThroughItsCardUnlessLearned) {
    dal::gMap->mapInfo->toStory()->storyId = 201;
    UIMenuLayer* bar = battleAt(15);
    lessonDue();
    auto* card = engine::testing::findByType<ui::weaknovice::FunctionOpen>(engine::testing::runningScene());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getKind(), ui::weaknovice::FUNCTION_OPEN_AUTO_FIGHT);
    EXPECT_EQ(sent(516), 0);
    // Fires the card's end directly. Only then does the auto button appear with the mask, and the
    // battle stays paused until the tap below.
    card->finishEvent.trigger();
    EXPECT_TRUE(bar->getAutoButton()->isVisible());
    ASSERT_TRUE(mask()->isShown());
    engine::testing::TouchInput::tap(ringAt());
    EXPECT_EQ(sent(516), 1) << "the touch on the button resumes the battle";
}

TEST_F(NoviceSkillTest, Story201WithAutoFightLearnedResumesAtOnce) {
    dal::gMap->mapInfo->toStory()->storyId = 201;
    UIMenuLayer* bar = battleAt(12, true);
    lessonDue();
    EXPECT_EQ(sent(516), 1);
    EXPECT_EQ(engine::testing::findByType<ui::weaknovice::FunctionOpen>(engine::testing::runningScene()), nullptr);
    EXPECT_TRUE(bar->getAutoButton()->isVisible());
}

}  // namespace
