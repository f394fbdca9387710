/*
 * Checks the window that lists captives to rescue. It asks for its list with opcode 2202 on entry,
 * builds one table row per captive from the answer, and sends the captive's uid when a row's
 * button is clicked. The result then comes back as a code: a failure shows a toast, while 0 closes
 * the window and opens a new slave window.
 */
#include "ui/slave/HelpWindow.h"

#include "engine/Label.h"
#include "engine/TableView.h"
#include "shared/Retainer.h"
#include "ui/Button.h"
#include "ui/slave/HelpItemCell.h"
#include "ui/slave/SlaveFixture.h"

namespace {

using ui::slave::HelpItemCell;
using ui::slave::HelpWindow;

class RescueWindowTest : public support::SlaveFixture {
protected:
    HelpWindow* openRescue() {
        HelpWindow* opened = HelpWindow::open();
        EXPECT_NE(opened, nullptr);
        engine::testing::TestClock::runFrames(1);
        return opened;
    }
    // Delivers a list of that many made-up captives with uids from 100 upwards; a count of 0 gives
    // an empty array. The tests raise the stamp with each new list.
    void rescues(int count, int stamp) {
        std::string rows;
        for (int i = 0; i < count; ++i)
            rows += std::string(i ? "," : "") + R"({"captive": {"uid": )" + std::to_string(100 + i) +
                    R"(, "nickname": "C)" + std::to_string(i) + R"("}, "master": {"uid": 200, "guild": "G"}})";
        deliver(R"({"message": "slave_rescue_list", "stamp": )" + std::to_string(stamp) + R"(, "rescues": [)" + rows +
                "]}");
    }
};

TEST_F(RescueWindowTest, TheListIsAskedOnEntryAndItsRowsSendTheCapturedUid) {
    HelpWindow* opened = openRescue();
    EXPECT_EQ(sentOpcodes(), std::vector<int>{2202});
    deliver("");
    ASSERT_EQ(opened->getTable()->visibleIndices(), std::vector<unsigned>{0});
    auto* cell = dynamic_cast<HelpItemCell*>(opened->getTable()->visibleCellAt(0));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getCaptiveName()->getText(), "Fay");
    EXPECT_EQ(cell->getMasterName()->getText(), "Gus");
    EXPECT_EQ(cell->getMasterGuild()->getText(), "Bats");
    click(cell->getRescueButton());
    // Fay's uid 31 is 0x1F, sent as four little-endian bytes; the master's uid 32 is not sent.
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"1F000000"});
}

TEST_F(RescueWindowTest, ResultsAndASuccessBringANewSlaveWindow) {
    HelpWindow* opened = openRescue();
    shared::Retainer keep(opened);
    const char* expected[] = {"That player is free already.", "That master is more than 7 levels above you.",
                              "Please wait a moment before trying again.", "That player is in a fight right now.",
                              "You can only rescue friends and guild mates."};
    // Six codes give five toasts, so one stays silent. Code 0 follows separately because it
    // removes the window.
    for (int value = 1; value <= 6; ++value) result("slave_rescue", value);
    EXPECT_EQ(toasts(), std::vector<std::string>(std::begin(expected), std::end(expected)));
    result("slave_rescue", 0);
    EXPECT_EQ(opened->getParent(), nullptr);
    EXPECT_EQ(windowsOf(ui::WINDOW_SLAVE), 1);
}

TEST_F(RescueWindowTest, ANewListKeepsTheScrollPosition) {
    HelpWindow* opened = openRescue();
    // Lets the answer to the entry request arrive first; coming later, it would replace the eight
    // rows with the start state's single one.
    deliver("");
    rescues(8, 10);
    engine::TableView* table = opened->getTable();
    table->setContentOffset(engine::Point(0, table->getContentOffset().y + 200));
    const engine::Point before = table->getContentOffset();
    rescues(9, 11);
    EXPECT_EQ(table->getContentOffset(), before);
    rescues(0, 12);
    EXPECT_TRUE(table->visibleIndices().empty()) << "an empty list shows an empty table";
}

}  // namespace
