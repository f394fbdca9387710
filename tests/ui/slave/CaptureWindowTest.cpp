/*
 * Checks the window where players are caught: its two lists, the daily catch counter, buying extra
 * catches, and the answers to a catch or a seize. Tests click real buttons, then compare the
 * opcodes and bodies sent with what was expected, or deliver an answer and read the toast or tip
 * box it leads to. Reading sent messages or toasts also empties their record, so a bare call to
 * one of these drops what came before. Where the order of answers matters, a test queues its own
 * reply in place of the server's.
 */
#include "ui/slave/CaptureWindow.h"

#include "dal/Character.h"
#include "dal/Slave.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "shared/AutoObserver.h"
#include "shared/Retainer.h"
#include "ui/Button.h"
#include "ui/LayoutBox.h"
#include "ui/slave/CaptureItem.h"
#include "ui/slave/SlaveFixture.h"

namespace {

using ui::slave::CaptureItem;
using ui::slave::CaptureWindow;

class CaptureWindowTest : public support::SlaveFixture {
protected:
    CaptureWindow* openCapture() {
        CaptureWindow* opened = CaptureWindow::open();
        EXPECT_NE(opened, nullptr);
        engine::testing::TestClock::runFrames(1);
        return opened;
    }
    static std::vector<CaptureItem*> items(CaptureWindow* opened) {
        return engine::testing::findAll<CaptureItem>(opened->getGrid());
    }
    // The owner's id, name and level go along with whatever result is given, though just result 4,
    // a target that already serves someone, makes use of them.
    void catchResult(int value, int uid = 21) {
        deliver(R"({"message": "slave_catch", "uid": )" + std::to_string(uid) + R"(, "result": )" +
                std::to_string(value) + R"(, "other_uid": 8, "other_name": "Hal", "other_value": 33})");
    }
};

TEST_F(CaptureWindowTest, EachListIsAskedOncePerOpeningAndDrawnInTwoColumns) {
    CaptureWindow* opened = openCapture();
    EXPECT_EQ(sentOpcodes(), std::vector<int>{2219});
    ASSERT_EQ(items(opened).size(), 3u);
    EXPECT_EQ(opened->getCounterLabel()->getText(), "2/4");
    EXPECT_FALSE(opened->getEmptyLabel()->isVisible());
    const auto shown = items(opened);
    EXPECT_EQ(shown[0]->getPositionY(), shown[1]->getPositionY()) << "two columns";
    // The vertical axis points up, so the second row has the smaller y.
    EXPECT_GT(shown[0]->getPositionY(), shown[2]->getPositionY()) << "a second row";
    opened->selectTab(1);
    EXPECT_EQ(sentOpcodes(), std::vector<int>{2221});
    EXPECT_TRUE(opened->getEmptyLabel()->isVisible());
    EXPECT_EQ(opened->getEmptyLabel()->getText(), "You have no enemies yet.");
    opened->selectTab(0);
    opened->selectTab(1);
    // Both lists have been fetched by now, one on opening and one on the first switch, and are
    // kept for as long as the window is open.
    EXPECT_TRUE(sentOpcodes().empty()) << "switching back and forth asks nothing more";
}

TEST_F(CaptureWindowTest, CatchesAreSentOrRefusedOrOfferedForDiamonds) {
    CaptureWindow* opened = openCapture();
    sentOpcodes();
    click(items(opened)[1]->getCatchButton());
    // The body is the target's id in four bytes, lowest first: hex 16 is 22, the second player in
    // the list.
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"16000000"});
    // With a master set, the player is a servant. The catch is refused on the client, so a toast
    // appears and nothing is sent.
    deliver(R"({"message": "slave_info", "identity": 3, "catches": 2, "master": {"uid": 7}})");
    click(items(opened)[1]->getCatchButton());
    EXPECT_EQ(toasts(), std::vector<std::string>{"A servant cannot catch anyone."});
    EXPECT_TRUE(sentOpcodes().empty());
    // No catches are left, so the catch button must offer a purchase instead of sending the catch.
    deliver(R"({"message": "slave_info", "identity": 2, "catches": 0, "bought": 3})");
    // the purchases' answers are the ones delivered below, not the server's own, which could come
    // in between the two offers
    answerNext(2225, "");
    answerNext(2225, "");
    click(items(opened)[0]->getCatchButton());
    EXPECT_TRUE(tipSays("Buy one for 8"));
    answerTipBox(true);
    click(opened->getAddButton());
    EXPECT_TRUE(tipSays("Buy one for 10"));
    answerTipBox(true);
    EXPECT_EQ(sentOpcodes(), (std::vector<int>{2225, 2225}));
    // The new count comes before the purchase's own answer, and the counter is expected to show it
    // once that answer is in.
    deliver(R"({"message": "slave_info", "identity": 2, "catches": 1, "bought": 4})");
    result("slave_buy_catch", 0);
    EXPECT_EQ(opened->getCounterLabel()->getText(), "1/4");
    result("slave_buy_catch", 1);
    EXPECT_EQ(toasts(), std::vector<std::string>{"Not enough diamonds."});
}

TEST_F(CaptureWindowTest, ABoughtCatchShowsInTheCounterAtOnce) {
    struct Answers {
        std::vector<std::uint8_t> results;
        void on(std::uint8_t result) { results.push_back(result); }
        shared::AutoObserver observer;
    } answers;
    dal::gSlave->buyCatchEvent.attach(shared::bind_observer(&Answers::on, &answers, answers.observer));
    CaptureWindow* opened = openCapture();
    // The counter starts at 2/4. Two paid catches take it to 4/4 and the wallet from 12 to 8 to 0,
    // and the refused third changes neither.
    struct Case {
        const char* counter;
        std::uint32_t diamondsLeft;
        const char* toast;
    };
    // 12 diamonds, one catch bought already: 4, then 8, then 10 is too much.
    for (const Case& c : {Case{"3/4", 8, nullptr}, Case{"4/4", 0, nullptr}, Case{"4/4", 0, "Not enough diamonds."}}) {
        SCOPED_TRACE(c.counter);
        toasts();
        // The number of answers so far lets each pass wait for its own answer and not take an
        // earlier one for it.
        const std::size_t before = answers.results.size();
        click(opened->getAddButton());
        answerTipBox(true);
        ASSERT_TRUE(server.runUntil([&] { return answers.results.size() > before; })) << "no buy answer";
        EXPECT_EQ(opened->getCounterLabel()->getText(), c.counter);
        EXPECT_EQ(dal::gCharacter->wallet.diamonds, c.diamondsLeft);
        EXPECT_EQ(toasts(), c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
    }
}

TEST_F(CaptureWindowTest, CatchResults) {
    // Results 4 and 6 are missing because they ask a question in a tip box and have their own
    // test. Result 10 is silent.
    struct Case {
        int result;
        const char* toast;
    } cases[] = {
        {1, "That player is no longer on the list."}, {2, "That player's level is out of range."},
        {3, "No catches left today."}, {5, "That player is in a fight right now."},
        {7, "You caught this player a moment ago."}, {8, "That player already serves you."},
        {9, "A servant cannot catch anyone."}, {10, nullptr},
    };
    openCapture();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        catchResult(c.result);
        EXPECT_EQ(toasts(), c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
        EXPECT_EQ(tipBox(), nullptr);
    }
}

TEST_F(CaptureWindowTest, AnOwnedTargetIsSeizedFromItsOwnerAndAMasterTakenOver) {
    openCapture();
    sentOpcodes();
    // Seizes that worked would start the battle: these are refused.
    for (int i = 0; i < 2; ++i) answerNext(2228, R"({"message": "slave_seize", "result": 5})");
    catchResult(4, 22);
    EXPECT_TRUE(tipSays("Dan already serves someone."));
    EXPECT_TRUE(tipSays("Hal"));
    EXPECT_TRUE(tipSays("lv33"));
    answerTipBox(true);
    std::vector<std::string> bodies = sentBodies();
    ASSERT_FALSE(bodies.empty());
    // Two ids of four bytes each, lowest byte first: 8 is Hal, the owner, and hex 16 is 22, the
    // target.
    EXPECT_EQ(bodies[0], "0800000016000000") << "the owner first, then the target";
    catchResult(6, 23);
    EXPECT_TRUE(tipSays("Eve is a master."));
    answerTipBox(true);
    bodies = sentBodies();
    ASSERT_FALSE(bodies.empty());
    // A master has no owner to take it from, so its own id, hex 17 for 23, goes first and 0 takes
    // the second place, even though the answer named Hal.
    EXPECT_EQ(bodies[0], "1700000000000000") << "the target and 0";
}

TEST_F(CaptureWindowTest, SeizeResultsAndTheCloseReopenTheSlaveWindow) {
    CaptureWindow* opened = openCapture();
    // Success closes the window, so the test keeps a reference to be able to read its parent
    // afterwards.
    shared::Retainer keep(opened);
    const char* expected[] = {"That player is no longer on the list.", "That player's level is out of range.",
                              "No catches left today.", "That player is in a fight right now.",
                              "Please wait a moment before trying again.", "That player is no longer a servant."};
    for (int value = 1; value <= 6; ++value) {
        // Results count from 1 and the texts from 0: result 3 expects the third text, the one
        // about no catches left.
        result("slave_seize", value);
        EXPECT_EQ(toasts(), std::vector<std::string>{expected[value - 1]});
    }
    // The six refusals have left the capture window open and brought up no slave window; just
    // result 0 swaps one for the other.
    EXPECT_EQ(windowsOf(ui::WINDOW_SLAVE), 0);
    result("slave_seize", 0);
    EXPECT_EQ(opened->getParent(), nullptr);
    EXPECT_EQ(windowsOf(ui::WINDOW_SLAVE), 1);
}

}  // namespace
