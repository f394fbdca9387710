/*
 * Tests the manual, a window with a button for each topic and a scrolling page of headings and
 * paragraphs. Clicking a topic rebuilds the page and disables that topic's button, which marks it
 * as the current one. The checks work on the page's labels sorted by height, so an index into them
 * is a place in reading order.
 */
#include "ui/help/TutorialWindow.h"

#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "ui/CityWindowFixture.h"

namespace {

using ui::help::TutorialWindow;

class TutorialWindowTest : public support::CityWindowFixture {
protected:
    TutorialWindow* openWindow() {
        TutorialWindow* manual = TutorialWindow::open();
        engine::testing::TestClock::runFrames(1);
        return manual;
    }
    // The page's labels from the top down.
    static std::vector<engine::Label*> labels(TutorialWindow* manual) {
        std::vector<engine::Label*> all = engine::testing::findAll<engine::Label>(manual->getScrollView()->getContainer());
        // Y grows upwards, so sorting by falling y gives reading order; the order in which the
        // nodes were added plays no part.
        std::sort(all.begin(), all.end(), [](engine::Label* a, engine::Label* b) { return a->getPositionY() > b->getPositionY(); });
        return all;
    }
};

TEST_F(TutorialWindowTest, ItOpensOnTopicOneWithItsButtonPressed) {
    TutorialWindow* manual = openWindow();
    ASSERT_NE(manual, nullptr);
    EXPECT_EQ(manual->getWindowsType(), ui::WINDOW_NONE);
    for (int id = 1; id <= TutorialWindow::kTopics; ++id) EXPECT_EQ(manual->getTopicButton(id)->isEnabled(), id != 1);
    EXPECT_EQ(labels(manual).front()->getText(), "Topic 1, part 1");
    // Headings and paragraphs are labels alike, so topic one's page has 15 in all.
    EXPECT_EQ(labels(manual).size(), 4u + 11u);
    click(manual->getTopicButton(1));
    EXPECT_EQ(labels(manual).front()->getText(), "Topic 1, part 1") << "a disabled button does nothing";
}

TEST_F(TutorialWindowTest, TopicFourShowsItsThreeHeadingsInOrder) {
    TutorialWindow* manual = openWindow();
    click(manual->getTopicButton(4));
    EXPECT_FALSE(manual->getTopicButton(4)->isEnabled());
    EXPECT_TRUE(manual->getTopicButton(1)->isEnabled());
    std::vector<std::string> texts;
    for (engine::Label* label : labels(manual)) texts.push_back(label->getText());
    EXPECT_EQ(texts, (std::vector<std::string>{"Topic 4, part 1", "Paragraph 1 of topic 4, part 1.", "Topic 4, part 2",
                                               "Paragraph 1 of topic 4, part 2.", "Topic 4, part 3",
                                               "Paragraph 1 of topic 4, part 3.", "Paragraph 2 of topic 4, part 3."}));
}

TEST_F(TutorialWindowTest, Spacings) {
    TutorialWindow* manual = openWindow();
    click(manual->getTopicButton(4));
    // By index: 0 and 1 are the first heading and its paragraph, 2 and 3 the second pair, 4 the
    // third heading, 5 and 6 its two paragraphs.
    const std::vector<engine::Label*> page = labels(manual);
    // A label's y is taken as its bottom edge, so the gap between neighbours is the upper one's
    // bottom less the lower one's top.
    auto bottom = [](engine::Label* label) { return label->getPositionY(); };
    auto top = [](engine::Label* label) { return label->getPositionY() + label->getContentSize().height; };
    // Paragraphs of a section 5 apart; the heading 12 above its first paragraph; sections 12 apart.
    EXPECT_EQ(bottom(page[5]) - top(page[6]), 5);
    EXPECT_EQ(bottom(page[4]) - top(page[5]), 12);
    EXPECT_EQ(bottom(page[3]) - top(page[4]), 12);
    EXPECT_EQ(bottom(page[2]) - top(page[3]), 12);
    // The page is stacked up from zero, with the last paragraph resting on the container's floor.
    EXPECT_EQ(bottom(page[6]), 0);
    engine::ScrollView* view = manual->getScrollView();
    // The height is cut to a whole number: a top at 310.6 gives 310.
    EXPECT_EQ(view->getContentSize().height, float(int(top(page[0]))));
    // This offset shows the top of the page first: a view of 300 over content of 500 needs -200.
    EXPECT_EQ(view->getContentOffset().y, view->getViewSize().height - view->getContentSize().height);
}

}  // namespace
