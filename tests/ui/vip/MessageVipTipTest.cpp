/*
 * Runs two popup queue entries by hand and watches what they put into the scene: a card offer that
 * holds the queue until it is closed, and a weekly gift reminder that never holds it. Messages
 * from the server set level, bag and VIP state first, then run() executes an entry and waits out
 * the popup's delay, after which offer() and reminder() search the scene for the result. Both
 * return null once the popup has left, so the tests ask again after each step. The message queue
 * is shared between tests, so queued reminders are compared with a count taken before the step.
 */
#include "ui/vip/MessageVipTip.h"

#include <algorithm>
#include <string>
#include <vector>

#include "dal/Bag.h"
#include "dal/Novice.h"
#include "engine/Clock.h"
#include "engine/ColorLayer.h"
#include "engine/TouchDispatcher.h"
#include "scene/MessageQueue.h"
#include "shared/Retainer.h"
#include "ui/CityWindowFixture.h"
#include "ui/bag/ItemSlot.h"
#include "ui/vip/MessageVipTipMessage.h"
#include "ui/vip/MessageWeekTip.h"
#include "ui/vip/MessageWeekTipMessage.h"
#include "ui/vip/PopupPanel.h"
#include "ui/vip/VipWeek.h"
#include "ui/vip/VipWindow.h"

namespace {

using ui::vip::MessageVipTip;
using ui::vip::MessageVipTipMessage;
using ui::vip::MessageWeekTip;
using ui::vip::MessageWeekTipMessage;

// A level-20 character without VIP, two VIP cards in the bag.
class VipPopupTest : public support::CityWindowFixture {
protected:
    std::string character() const override { return R"({"level": 20, "profession": 1})"; }
    // Later steps rely on these numbers: clearing grid 20 takes the cards away, and uid 77 is what
    // the use request carries.
    std::string startState() const override {
        return R"({"open_count": 40, "bag": [{"tplid": 2010101, "grid": 20, "uid": 77, "count": 2}]})";
    }
    // Runs an entry as the popup queue does, then the popup's delayed show; the test holds the entry.
    template <class Entry>
    Entry* run() {
        Entry* entry = Entry::create();
        held.emplace_back(entry);
        entry->onExecute();
        // Waits slightly past the delay, so the popup is due before the extra frame runs.
        wait(ui::vip::PopupPanel::ShowDelay + 0.05f);
        engine::testing::TestClock::runFrames(1);
        return entry;
    }
    MessageVipTip* offer() const { return engine::testing::findByType<MessageVipTip>(scene); }
    MessageWeekTip* reminder() const { return engine::testing::findByType<MessageWeekTip>(scene); }
    // Reminders queued so far; the queue outlives a test.
    static long remindersQueued() {
        const auto& queued = scene::MessageQueue::getInstance()->queuedMessages();
        // The cast gives null for other kinds of entry, and a null pointer counts as false, so
        // just the reminders are counted.
        return std::count_if(queued.begin(), queued.end(),
                             [](scene::MessageInterface* entry) { return dynamic_cast<MessageWeekTipMessage*>(entry); });
    }
    // The level is the character's own; the VIP level stays 3 with a day left. weeklyFromNow is an
    // offset in seconds from the test clock: -10 means the gift fell due ten seconds ago.
    void vip(int level, long long weeklyFromNow) {
        setCharacter(level, R"("gold": 0)");
        deliver(R"({"message": "character", "level": )" + std::to_string(level) + R"(, "vip_level": 3, "vip_seconds": 86400})");
        deliver(R"({"message": "vip_info", "kind": 1, "seconds": 86400, "weekly": )" +
                std::to_string(engine::Clock::nowSeconds() + weeklyFromNow) + "}");
    }
    std::vector<shared::Retainer> held;
};

TEST_F(VipPopupTest, TheOfferShowsTheCardDimsTheScreenAndTakesEveryTouch) {
    // Gives the offer an open window to close, which the last check looks for.
    ui::vip::VipWeek::open();
    MessageVipTipMessage* entry = run<MessageVipTipMessage>();
    MessageVipTip* popup = offer();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(entry->isDone()) << "the queue waits while the offer shows";
    EXPECT_EQ(popup->getSlot()->tplid, MessageVipTipMessage::kCardItem);
    EXPECT_NE(engine::testing::findLabel(popup, "A month of VIP"), nullptr);
    ASSERT_NE(popup->getDimLayer(), nullptr);
    // The dimming hangs on the scene, not on the popup, so removing the popup alone would leave it
    // behind.
    EXPECT_EQ(popup->getDimLayer()->getParent(), scene);
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    EXPECT_TRUE(touches->isRegistered(popup));
    EXPECT_EQ(touches->getPriority(popup), -128);
    EXPECT_TRUE(engine::testing::findAll<ui::vip::VipWeek>(scene).empty()) << "open windows close";
}

TEST_F(VipPopupTest, NoOfferAtLevelNineWithoutTheCardOrDuringAGuide) {
    // Each case breaks one condition and keeps the other two, so a failure points at the condition
    // named in the trace.
    struct Case {
        const char* name;
        int level;
        bool card;
        bool guide;
    } cases[] = {{"level 9", 9, true, false}, {"no card", 20, false, false}, {"guide", 20, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        deliver(R"({"message": "level", "level": )" + std::to_string(c.level) + "}");
        if (!c.card) deliver(R"({"message": "bag_update", "clears": [20]})");
        dal::gNovice->runningWeakNovice = c.guide ? static_cast<dal::WeakNoviceType>(3) : dal::WEAK_NOVICE_NONE;
        EXPECT_TRUE(run<MessageVipTipMessage>()->isDone());
        EXPECT_EQ(offer(), nullptr);
        // Puts the card back for the guide case, which would otherwise pass merely because the
        // card is missing.
        if (!c.card) deliver(R"({"message": "bag_update", "items": [{"tplid": 2010101, "grid": 20, "uid": 77, "count": 2}]})");
    }
    // The last case leaves a guide running in a global object, so the value is put back before the
    // test ends.
    dal::gNovice->runningWeakNovice = dal::WEAK_NOVICE_NONE;
}

// Mend: leaving the scene frees the popup, so the button reads the card and its entry before.
TEST_F(VipPopupTest, TheUseButtonUsesTheCardQueuesTheReminderAndFinishes) {
    MessageVipTipMessage* entry = run<MessageVipTipMessage>();
    ASSERT_NE(offer(), nullptr);
    // Reading the sent bodies also empties the list, so the check below sees what the button sent
    // and nothing earlier.
    sentBodies();
    const long reminders = remindersQueued();
    ui::Scale9Button* button = offer()->getPanel()->getButton();
    button->activate(nullptr);
    EXPECT_EQ(offer(), nullptr);
    EXPECT_TRUE(engine::testing::findAll<engine::ColorLayer>(scene).empty()) << "the dimming goes too";
    EXPECT_TRUE(entry->isDone());
    EXPECT_EQ(remindersQueued(), reminders + 1);
    // The first eight bytes are the uid, lowest byte first (77 is 4D), and the last two are the
    // count, 0100 for one.
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"4D000000000000000100"}) << "one card of uid 77";
    EXPECT_EQ(dal::gBag->getBagItemCountByTplId(MessageVipTipMessage::kCardItem), 1u);
}

// Covers two ways out: a starting guide closes the offer by itself, while a missing card is
// noticed when the button is pressed.
TEST_F(VipPopupTest, ACardGoneOrAGuideStartingClosesTheOfferWithoutUsingIt) {
    for (bool guide : {false, true}) {
        SCOPED_TRACE(guide);
        // The first round clears the grid, so each round fills it again before the entry runs.
        deliver(R"({"message": "bag_update", "items": [{"tplid": 2010101, "grid": 20, "uid": 77, "count": 2}]})");
        MessageVipTipMessage* entry = run<MessageVipTipMessage>();
        ASSERT_NE(offer(), nullptr);
        sentBodies();
        const long reminders = remindersQueued();
        if (guide) {
            dal::gNovice->weakNoviceShowEvent.trigger();
        } else {
            // The offer stays up when its card leaves the bag; the next line still reaches its
            // button.
            deliver(R"({"message": "bag_update", "clears": [20]})");
            offer()->getPanel()->getButton()->activate(nullptr);
        }
        engine::testing::TestClock::runFrames(1);
        EXPECT_EQ(offer(), nullptr);
        EXPECT_TRUE(engine::testing::findAll<engine::ColorLayer>(scene).empty());
        EXPECT_TRUE(entry->isDone());
        EXPECT_EQ(remindersQueued(), reminders) << "no reminder queued";
        EXPECT_TRUE(sentBodies().empty());
    }
}

TEST_F(VipPopupTest, TheReminderNeedsLevelTenVipAndAGiftTimeBeforeNow) {
    // The gift time must lie strictly before now: an offset of -10 shows the reminder, an offset
    // of 0 does not.
    struct Case {
        const char* name;
        int level;
        long long weekly;
        bool vipActive;
        bool shown;
    } cases[] = {{"due", 20, -10, true, true},
                 {"due now", 20, 0, true, false},
                 {"level 9", 9, -10, true, false},
                 {"no VIP", 20, -10, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vip(c.level, c.weekly);
        // Has to follow vip(), which grants a day of VIP; zero seconds takes it away again.
        if (!c.vipActive) deliver(R"({"message": "character", "level": 20, "vip_seconds": 0})");
        EXPECT_TRUE(run<MessageWeekTipMessage>()->isDone()) << "the reminder never holds the queue";
        EXPECT_EQ(reminder() != nullptr, c.shown);
        // A reminder left in the scene would be found by the next case, where none is expected.
        if (MessageWeekTip* shown = reminder()) shown->removeFromParent();
    }
}

TEST_F(VipPopupTest, TheReminderOpensTheVipWindowAndGoesWhenItCloses) {
    vip(20, -10);
    run<MessageWeekTipMessage>();
    ASSERT_NE(reminder(), nullptr);
    click(reminder()->getPanel()->getButton());
    ASSERT_NE(reminder(), nullptr);
    // The button hides the reminder instead of removing it, because it still has to notice the VIP
    // window closing and leave then.
    EXPECT_FALSE(reminder()->isVisible());
    ASSERT_NE(window(ui::WINDOW_VIP), nullptr);
    window(ui::WINDOW_VIP)->closeWindow(false);
    engine::testing::TestClock::runFrames(1);
    EXPECT_EQ(reminder(), nullptr);
}

TEST_F(VipPopupTest, AVipWindowOpenedElsewhereRemovesTheVisibleReminderWhenItCloses) {
    vip(20, -10);
    run<MessageWeekTipMessage>();
    // Opens the window without the reminder's button, so the reminder is still visible when the
    // closing removes it.
    ui::vip::VipWindow::open();
    engine::testing::TestClock::runFrames(1);
    ASSERT_NE(reminder(), nullptr) << "opening leaves it";
    window(ui::WINDOW_VIP)->closeWindow(false);
    engine::testing::TestClock::runFrames(1);
    EXPECT_EQ(reminder(), nullptr);
}

}  // namespace
