/*
 * Drives a pager of two arrows and a typed page number, and checks the text it shows, the arrows
 * it enables and the pages it reports. The fixture puts each pager in the scene and appends every
 * page callback to one list. Tests compare that list as a whole, so a missing, repeated or extra
 * callback fails even when the final page is right.
 */
#include "ui/PageSwitch.h"

#include <gtest/gtest.h>

#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "support/UiScene.h"
#include "testing/AudioRecord.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "testing/WidgetHooks.h"
#include "ui/Button.h"

namespace {

using engine::testing::TouchInput;

class PageSwitchTest : public support::UiSceneTest {
protected:
    ui::PageSwitch* make(unsigned maxPage) {
        ui::PageSwitch* pager = ui::PageSwitch::createWithMaxPage(maxPage, shared::bind(&PageSwitchTest::onPage, this));
        pager->setPosition(480, 320);
        scene->addChild(pager);
        return pager;
    }
    void onPage(unsigned page) { pages.push_back(page); }

    // Label and edit box must hold the same text whichever of them is visible, so both are read.
    static void expectShown(ui::PageSwitch* pager, const std::string& text, bool prev, bool next) {
        EXPECT_EQ(pager->getPageLabel()->getText(), text);
        EXPECT_EQ(pager->getPageInput()->getText(), text);
        EXPECT_EQ(pager->getPrevButton()->isEnabled(), prev);
        EXPECT_EQ(pager->getNextButton()->isEnabled(), next);
    }

    std::vector<unsigned> pages;
};

TEST_F(PageSwitchTest, MaximumOfOneOrZeroHasBothArrowsOff) {
    // A maximum of 0 is raised to 1, so both cases end as the same single page.
    for (unsigned maximum : {0u, 1u}) {
        ui::PageSwitch* pager = make(maximum);
        EXPECT_EQ(pager->getMaxPage(), 1u);
        expectShown(pager, "1", false, false);
        EXPECT_EQ(pager->getPageInput()->getMaxLength(), 3);
        EXPECT_EQ(pager->getPageInput()->getInputMode(), engine::EditBoxInputMode::Decimal);
        EXPECT_FALSE(pager->getPageInput()->isVisible());
    }
}

TEST_F(PageSwitchTest, ArrowsStepWithinTheRangeAndClick) {
    ui::PageSwitch* pager = make(3);
    expectShown(pager, "1", false, true);
    TouchInput::tapNode(pager->getNextButton());
    TouchInput::tapNode(pager->getNextButton());
    expectShown(pager, "3", true, false);
    TouchInput::tapNode(pager->getPrevButton());
    expectShown(pager, "2", true, true);
    // Each step reports the page it arrives at. Creation reports nothing, or a 1 would come first.
    EXPECT_EQ(pages, (std::vector<unsigned>{2, 3, 2}));
    EXPECT_EQ(engine::testing::AudioRecord::callsOf("playEffect").size(), 3u);
}

TEST_F(PageSwitchTest, TypedPageOutsideTheRangeKeepsThePageAndRefreshesTheText) {
    ui::PageSwitch* pager = make(3);
    pager->setInputEnable(true);
    EXPECT_TRUE(pager->getPageInput()->isVisible());
    EXPECT_FALSE(pager->getPageLabel()->isVisible());
    engine::EditBox* input = pager->getPageInput();
    input->openEditing();
    // Clearing first makes the typed characters the whole entry.
    input->setText("");
    engine::testing::typeText(input, "5");
    engine::testing::finishEditing(input);
    EXPECT_EQ(pager->getCurrentPage(), 1u);
    // 5 is above the maximum of 3, so the old 1 is written back over it. No callback follows: the
    // list at the end holds only the later 3.
    expectShown(pager, "1", false, true);
    input->openEditing();
    input->setText("");
    // The letter is dropped, and the 299 that remains just fits the limit of three characters. It
    // is cleared before editing ends, so it is never taken as a page.
    engine::testing::typeText(input, "2x99");
    EXPECT_EQ(input->getText(), "299");
    input->setText("");
    engine::testing::typeText(input, "3");
    engine::testing::finishEditing(input);
    EXPECT_EQ(pager->getCurrentPage(), 3u);
    EXPECT_EQ(pages, (std::vector<unsigned>{3}));
}

TEST_F(PageSwitchTest, LowerMaximumGoesToIt) {
    ui::PageSwitch* pager = make(5);
    pager->setCurrentPage(4);
    pager->setMaxPage(2);
    expectShown(pager, "2", true, false);
    pager->setMaxPage(0);
    EXPECT_EQ(pager->getCurrentPage(), 1u);
    expectShown(pager, "1", false, false);
    // Page 4 is above the new maximum of 2, so the pager moves to 2 and reports it. The maximum of
    // 0 then counts as 1.
    EXPECT_EQ(pages, (std::vector<unsigned>{4, 2, 1}));
}

// Mend: a list that grew (its pager made with one page) kept the next arrow off.
TEST_F(PageSwitchTest, ARaisedOrLoweredMaximumRefreshesTheArrows) {
    ui::PageSwitch* pager = make(1);
    pager->setMaxPage(3);
    expectShown(pager, "1", false, true);
    TouchInput::tapNode(pager->getNextButton());
    TouchInput::tapNode(pager->getNextButton());
    expectShown(pager, "3", true, false);
    pager->setMaxPage(4);
    expectShown(pager, "3", true, true);
    pager->setMaxPage(3);
    expectShown(pager, "3", true, false);
    // Changing the maximum around an unmoved page adds nothing here; both entries come from the
    // taps.
    EXPECT_EQ(pages, (std::vector<unsigned>{2, 3}));
}

}  // namespace
