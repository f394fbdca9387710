/*
 * Pushes quest-done messages into the message queue and checks which of them bring up a popup,
 * what its draw sends and when the queue moves on. quests sets the list, announce queues a
 * message, and popup runs a queue check and returns the window then on screen. Whether a quest
 * still counts is decided when its message comes up, not when it is queued. The queue is one
 * shared instance, so it is destroyed before and after each test.
 */
#include "ui/quest/QuestDoneWindow.h"

#include "dal/Novice.h"
#include "dal/Quest.h"
#include "engine/Log.h"
#include "scene/MessageQueue.h"
#include "support/LogLines.h"
#include "ui/Button.h"
#include "ui/CityWindowFixture.h"
#include "ui/novice/MaskLayer.h"
#include "ui/novice/NoviceArrow.h"
#include "ui/quest/QuestDoneMessage.h"

namespace {

using ui::quest::QuestDoneMessage;
using ui::quest::QuestDoneWindow;

class QuestDoneWindowTest : public support::CityWindowFixture {
protected:
    void SetUp() override {
        CityWindowFixture::SetUp();
        scene::MessageQueue::destroyInstance();  // what earlier suites left queued stays out
        queue()->setContext(scene::MESSAGE_CONTEXT_MAIN);
        // Step 22 is past the tutorial, so popups carry no arrow unless a test sets the step back.
        dal::gNovice->step = 22;
        dal::gNovice->waitingQuestUpdate = false;
    }
    void TearDown() override {
        scene::MessageQueue::destroyInstance();
        CityWindowFixture::TearDown();
    }
    static scene::MessageQueue* queue() { return scene::MessageQueue::getInstance(); }
    void quests(const std::string& list) { deliver(R"({"message": "quests", "quests": [)" + list + "]}"); }
    static void announce(std::uint32_t questId) { queue()->pushMessage(QuestDoneMessage::create(questId)); }
    static QuestDoneWindow* popup() {
        // The clock has to advance by CheckInterval for the queue to act. A popup that is still
        // open is found again, so the same pointer means nothing new was shown.
        queue()->checkMessage();
        engine::testing::TestClock::step(scene::MessageQueue::CheckInterval);
        return engine::testing::findByType<QuestDoneWindow>(engine::Director::getInstance()->getRunningScene());
    }
};

TEST_F(QuestDoneWindowTest, FinishedQuestsShowOneAfterTheOther) {
    quests(R"({"id": 7001, "progress": 1, "target": 1}, {"id": 1002, "progress": 1, "target": 1})");
    announce(7001);
    announce(1002);
    QuestDoneWindow* first = popup();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(popup(), first);  // the second waits for the draw
    click(first->getDrawButton());
    // The id goes out as four little-endian bytes: 7001 is 0x1B59, giving 591B0000, and 1002 is
    // 0x03EA, giving EA030000.
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"591B0000"});
    QuestDoneWindow* second = popup();
    ASSERT_NE(second, nullptr);
    click(second->getDrawButton());
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"EA030000"});
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(queue()->getCurrentMessage(), nullptr);
}

// Mend: every quest list repeats a finished quest; only the first message for it shows.
TEST_F(QuestDoneWindowTest, MessagesWithoutAFinishedQuestEndAtOnce) {
    // quests is the list sent after the announcement; null clears the stored list instead.
    struct Case {
        const char* name;
        const char* quests;
        bool twice;
    } cases[] = {
        {"announced twice", R"({"id": 7001, "progress": 1, "target": 1})", true},
        {"no longer listed", nullptr, false},
        {"closed", R"({"id": 7001, "progress": 1, "target": 1, "closed": 1})", false},
        {"no longer finished", R"({"id": 7001, "progress": 0, "target": 1})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dal::gQuest->quests.clear();
        quests(R"({"id": 7001, "progress": 1, "target": 1})");
        // The quest is still finished when its message is queued; the changes that follow must be
        // noticed when the message comes up.
        announce(7001);
        if (c.twice) {
            announce(7001);
        } else if (c.quests) {
            quests(c.quests);
        } else {
            dal::gQuest->quests.clear();
        }
        QuestDoneWindow* shown = popup();
        if (c.twice) {
            ASSERT_NE(shown, nullptr);
            click(shown->getDrawButton());
            EXPECT_EQ(sentOpcodes(), std::vector<int>{901});
            // The second message must end unseen, as its quest has been drawn by now.
            shown = popup();
        }
        EXPECT_EQ(shown, nullptr);
        EXPECT_TRUE(queue()->queuedMessages().empty());
    }
}

TEST_F(QuestDoneWindowTest, TheTutorialPointsAtTheDrawAndHoldsForTheLevelUp) {
    // 380 + 100 = 480 reaches the level exactly and holds, while 379 + 100 = 479 is one short. 400
    // would reach it too, but at step 22 nothing is held.
    struct Case {
        const char* name;
        std::uint32_t step;
        std::uint32_t experience;  // of the 480 that level 3 needs; the quest gives 100
        bool arrow;
        bool hold;
    } cases[] = {
        {"tutorial over", 22, 400, false, false},
        {"the reward reaches the level", 21, 380, true, true},
        {"the reward falls short", 21, 379, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::logcapture::clear();
        dal::gNovice->step = c.step;
        dal::gNovice->waitingQuestUpdate = false;
        deliver(R"({"message": "level", "level": 3})");
        deliver(R"({"message": "experience", "experience": )" + std::to_string(c.experience) + "}");
        quests(R"({"id": 7001, "progress": 1, "target": 1})");
        announce(7001);
        QuestDoneWindow* shown = popup();
        ASSERT_NE(shown, nullptr);
        // The arrow need not be there at once, so the popup gets some time before it is searched.
        wait(0.2f);
        engine::testing::TestClock::runFrames(1);
        EXPECT_EQ(shown->isTutorial(), c.arrow);
        EXPECT_EQ(engine::testing::findByType<ui::novice::NoviceArrow>(shown) != nullptr, c.arrow);
        EXPECT_EQ(dal::gNovice->waitingQuestUpdate, c.hold);
        // Puts the mask up so that the draw has something to reset; outside the tutorial it must
        // still be shown afterwards.
        ui::novice::MaskLayer::getInstance()->showMask(nullptr);
        click(shown->getDrawButton());
        EXPECT_EQ(sentOpcodes(), std::vector<int>{901});
        EXPECT_EQ(ui::novice::MaskLayer::getInstance()->isShown(), !c.arrow) << "a tutorial draw resets the mask";
        ui::novice::MaskLayer::getInstance()->resetMask();
        engine::logcapture::clear();
    }
}

// The queue moves on when a popup goes without its draw.
TEST_F(QuestDoneWindowTest, APopupGoneUndrawnFreesTheQueue) {
    quests(R"({"id": 7001, "progress": 1, "target": 1}, {"id": 1002, "progress": 1, "target": 1})");
    announce(7001);
    announce(1002);
    QuestDoneWindow* first = popup();
    ASSERT_NE(first, nullptr);
    // The message has to end together with its window, or the second quest would never get its
    // turn.
    first->removeFromParent();
    QuestDoneWindow* second = popup();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(sentOpcodes().empty());
}

}  // namespace
