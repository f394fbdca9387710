/*
 * Checks the privilege page of the VIP window, where a table of levels on one side decides which
 * lines the content shows. The page does not exist until its tab is selected, so openRemark()
 * opens the window, selects the tab and runs a frame before handing it out. Row indexes start at 0
 * and levels at 1, so row 3 is level 4.
 */
#include "ui/vip/VipRemark.h"

#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/TableView.h"
#include "ui/CityWindowFixture.h"
#include "ui/Tabs.h"
#include "ui/vip/VipCell.h"
#include "ui/vip/VipWindow.h"

namespace {

using ui::vip::VipCell;
using ui::vip::VipRemark;

class VipRemarkTest : public support::CityWindowFixture {
protected:
    VipRemark* openRemark() {
        ui::vip::VipWindow* window = ui::vip::VipWindow::open();
        EXPECT_NE(window, nullptr);
        EXPECT_EQ(window->getRemark(), nullptr) << "made on first use";
        window->selectTab(1);
        engine::testing::TestClock::runFrames(1);
        return window->getRemark();
    }
    static std::vector<std::string> lines(VipRemark* remark) {
        std::vector<std::string> texts;
        // Collects every label below the content, so the size checks also fail if a label other
        // than a privilege line turns up there.
        for (engine::Label* label : engine::testing::findAll<engine::Label>(remark->getContent()))
            texts.push_back(label->getText());
        return texts;
    }
};

TEST_F(VipRemarkTest, EachLevelListsItsPrivilegeLines) {
    // Indexed by level; 0 and 10 lie outside the levels with privileges and must give no lines.
    const unsigned counts[] = {0, 5, 6, 7, 7, 6, 6, 6, 6, 6, 0};
    for (unsigned level = 0; level <= 10; ++level) EXPECT_EQ(VipRemark::lineCount(level), counts[level]) << level;
    VipRemark* remark = openRemark();
    ASSERT_NE(remark, nullptr);
    EXPECT_EQ(remark->getShownLevel(), 1u);
    EXPECT_EQ(lines(remark).size(), 5u);
    EXPECT_EQ(lines(remark)[0], "VIP 1 privilege 1");
    // Five lines of 30 each.
    EXPECT_EQ(remark->getContent()->getContentSize().height, 150);
}

TEST_F(VipRemarkTest, TouchingARowSelectsItAlone) {
    VipRemark* remark = openRemark();
    engine::TableView* table = remark->getTable();
    ASSERT_NE(table->visibleCellAt(3), nullptr);
    // Calls the table's callback directly, so no touch position has to be worked out.
    remark->cellTouched(table, table->visibleCellAt(3));
    EXPECT_EQ(remark->getShownLevel(), 4u);
    EXPECT_EQ(lines(remark).size(), 7u);
    EXPECT_EQ(lines(remark).back(), "VIP 4 privilege 7");
    // Row 0 was the one shown at first, so the loop also proves that its selection was taken back.
    for (unsigned i = 0; i < 5; ++i) {
        auto* cell = static_cast<VipCell*>(table->visibleCellAt(i));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->isSelected(), i == 3) << i;
        EXPECT_EQ(cell->getLevel(), i + 1);
    }
}

}  // namespace
