/*
 * Exercises the shop that trades points for stars: its pages, the text of its entries, the
 * purchase and the way back to the divination. The entries are reached by walking the node tree,
 * first to the page boxes and then to the items inside them, while the confirm box and the info
 * bubble are found by tag on the running scene. A purchase spans several steps: the button opens a
 * box, confirming it runs the checks and sends the request, and a later drop in points reports
 * success.
 */
#include "ui/horoscope/ScoreExchangeWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Label.h"
#include "scene/Monitor.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/Button.h"
#include "ui/LayoutBox.h"
#include "ui/PageView.h"
#include "ui/Pagebar.h"
#include "ui/Scale9Button.h"
#include "ui/TipBox.h"
#include "ui/TipInfo.h"
#include "ui/horoscope/ExchangeItem.h"
#include "support/GrowthWindowFixture.h"

namespace {

using engine::testing::TouchInput;
using support::Texts;
using support::bagOf;
using support::toasts;
using support::operator|;
using ui::horoscope::ExchangeItem;
using ui::horoscope::ScoreExchangeWindow;

class ScoreExchangeWindowTest : public support::GrowthWindowFixture {
protected:
    // This window's type is WINDOW_NONE, which does not single it out, so it is searched for by
    // class among the scene's children. The first match wins, and null means there is none.
    ScoreExchangeWindow* open(const std::string& state) {
        deliver(state);
        ScoreExchangeWindow::open();
        engine::testing::TestClock::runFrames(1);
        ui::TipText::clearShownRecord();
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* window = dynamic_cast<ScoreExchangeWindow*>(child)) return window;
        return nullptr;
    }
    static std::string points(unsigned integral) {
        return R"({"message": "horoscope_props", "integral": )" + std::to_string(integral) + "}";
    }
    // Items come in child order, so an index means the place in the exchange order within that
    // page. A page number past the end gives an empty list.
    static std::vector<ExchangeItem*> itemsOf(ScoreExchangeWindow* window, size_t page) {
        std::vector<ExchangeItem*> items;
        engine::Node* pages = window->getPageView();
        std::vector<engine::Node*> found;
        collectPages(pages, found);
        if (page >= found.size()) return items;
        for (engine::Node* child : found[page]->getChildren())
            if (auto* item = dynamic_cast<ExchangeItem*>(child)) items.push_back(item);
        return items;
    }
    // Walks depth first and stops at each LayoutBox it meets, so a box nested inside a page is not
    // counted as a page of its own.
    static void collectPages(engine::Node* node, std::vector<engine::Node*>& pages) {
        for (engine::Node* child : node->getChildren()) {
            if (dynamic_cast<ui::LayoutBox*>(child)) {
                pages.push_back(child);
            } else {
                collectPages(child, pages);
            }
        }
    }
    // A label's own text comes before that of its children, so the lines keep tree order and can
    // be compared as a list. Empty labels are left out.
    static void collectLines(const engine::Node* node, std::vector<std::string>& lines) {
        if (const auto* label = dynamic_cast<const engine::Label*>(node)) {
            if (!label->getText().empty()) lines.push_back(label->getText());
        }
        for (const engine::Node* child : node->getChildren()) collectLines(child, lines);
    }
    static std::vector<std::string> names(const std::vector<ExchangeItem*>& items) {
        std::vector<std::string> list;
        for (ExchangeItem* item : items) list.push_back(item->getNameLabel()->getText());
        return list;
    }
    // Both steps of a purchase. The box is used without a null check, so it has to come up even
    // when the purchase is going to be refused after the confirmation.
    void buy(ExchangeItem* item) {
        item->getExchangeButton()->activate(nullptr);
        click(static_cast<ui::TipBox*>(engine::Director::getInstance()->getRunningScene()->getChildByTag(ui::TipBox::kTag))
                  ->getConfirmButton());
    }
};

}  // namespace

// Six entries fill a page, so the seventh star stands alone on the second. Page numbers start at
// 0, and the page bar has to follow a turn made on the view.
TEST_F(ScoreExchangeWindowTest, SevenStarsInExchangeOrderFillTwoPages) {
    ScoreExchangeWindow* window = open(points(500));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getWindowsType(), ui::WINDOW_NONE);
    EXPECT_EQ(names(itemsOf(window, 0)), (std::vector<std::string>{"Bearer", "Maiden", "Scales", "Scorpion", "Archer", "Goat"}));
    EXPECT_EQ(names(itemsOf(window, 1)), (std::vector<std::string>{"Lion"}));
    EXPECT_EQ(window->getPointsLabel()->getText(), "500");
    window->getPageView()->turnToPage(1, false);
    EXPECT_EQ(window->getPagebar()->getCurrentPage(), 1);
}

TEST_F(ScoreExchangeWindowTest, ItemsShowAttributesOrMergeValuePriceAndColour) {
    ScoreExchangeWindow* window = open(points(500));
    const auto items = itemsOf(window, 0);
    ASSERT_EQ(items.size(), 6u);
    const struct {
        size_t at;
        std::string attribute;  // "" for the merge-value text
        std::string text;
        std::string price;
        engine::Rgb colour;
    } cases[] = {{0, "Damage taken -2%", "", "110", {0, 222, 255}},
                 {1, "Cannot be struck critically, damage +5%", "", "60", {0, 222, 255}},
                 {2, "", "Gives 40 experience when merged.", "70", {204, 48, 255}},
                 {4, "Critical damage +3", "", "90", {255, 0, 0}}};
    // An entry shows either its attribute or what it gives when merged, so the merge text may be
    // visible just where no attribute is expected. The attribute label is asserted first because
    // it is dereferenced next.
    for (const auto& c : cases) {
        ExchangeItem* item = items[c.at];
        EXPECT_EQ(item->getPriceLabel()->getText(), c.price) << c.at;
        EXPECT_EQ(item->getNameLabel()->getColor(), c.colour) << c.at;
        EXPECT_EQ(item->getTextLabel()->isVisible(), c.attribute.empty()) << c.at;
        if (c.attribute.empty()) {
            EXPECT_EQ(item->getTextLabel()->getText(), c.text) << c.at;
        } else {
            ASSERT_NE(item->getAttributeLabel(), nullptr) << c.at;
            EXPECT_EQ(item->getAttributeLabel()->getText(), c.attribute) << c.at;
        }
    }
}

// The first entry costs 110. Exactly 110 points buy it, 109 do not, and 16 stars in the bag block
// it even with 500 points. Both refusals must send nothing.
TEST_F(ScoreExchangeWindowTest, BuyingChecksPointsAndRoomBeforeSending) {
    const struct {
        const char* what;
        unsigned integral;
        int stonesInBag;
        std::vector<std::string> requests;
        Texts toasts;
    } cases[] = {
        {"points at the price", 110, 0, {"opcode=1502 length=12 magic=DC6E reserved=0 extra=0 body=1100"}, {}},
        {"one point short", 109, 0, {}, {"You do not have enough points."}},
        {"a full bag", 500, 16, {}, {"The star bag is full: make room before exchanging."}},
    };
    for (const auto& c : cases) {
        ScoreExchangeWindow* window = open(points(c.integral) | bagOf(c.stonesInBag));
        buy(itemsOf(window, 0)[0]);
        EXPECT_EQ(deliver(""), c.requests) << c.what;
        EXPECT_EQ(toasts(), c.toasts) << c.what;
        // The window is removed by hand because open returns the first match in the scene and
        // could otherwise find this one again in the next row.
        window->removeFromParent();
    }
}

// The rise to 600 comes before any purchase and stays silent. After buying, 600 again is no drop,
// so the purchase keeps waiting. The step to 490 (600 - 110) gives the toast and ends the wait, so
// the equal step to 380 adds no second one.
TEST_F(ScoreExchangeWindowTest, OnlyThePurchasesLowerPointsToastSuccess) {
    ScoreExchangeWindow* window = open(points(500));
    deliver(points(600));
    EXPECT_EQ(toasts(), Texts{});
    buy(itemsOf(window, 0)[0]);
    deliver(points(600));
    EXPECT_EQ(toasts(), Texts{});
    deliver(points(490));
    deliver(points(380));
    EXPECT_EQ(toasts(), Texts{"Bought."});
    EXPECT_EQ(window->getPointsLabel()->getText(), "380");
}

// The Goat's bubble has an experience line reading 0/600, and the Bearer's goes straight from the
// name to the attribute. Nothing here dismisses the first bubble, so the second tap has to leave
// the new one under the tag.
TEST_F(ScoreExchangeWindowTest, InfoBubbleShowsTheLevelTwoNeedOnlyWhenTheRowExists) {
    ScoreExchangeWindow* window = open(points(500));
    const auto items = itemsOf(window, 0);
    const struct {
        size_t at;
        std::vector<std::string> lines;
    } cases[] = {{5, {"Goat", "Experience 0/600", "Block chance taken -1"}},
                 {0, {"Bearer", "Damage taken -2%"}}};
    for (const auto& c : cases) {
        TouchInput::tapNode(items[c.at]->getInfoButton());
        engine::Node* bubble = engine::Director::getInstance()->getRunningScene()->getChildByTag(ui::TipInfo::kTag);
        ASSERT_NE(bubble, nullptr) << c.at;
        std::vector<std::string> lines;
        collectLines(bubble, lines);
        EXPECT_EQ(lines, c.lines) << c.at;
    }
}

// Closing does not just remove the window: one frame after the tap the horoscope window has to be
// registered.
TEST_F(ScoreExchangeWindowTest, ClosingReturnsToTheDivination) {
    ScoreExchangeWindow* window = open(points(500));
    TouchInput::tapNode(window->getCloseButton());
    engine::testing::TestClock::runFrames(1);
    EXPECT_NE(scene::Monitor::getInstance()->getWindowByType(ui::WINDOW_HOROSCOPE), nullptr);
}
