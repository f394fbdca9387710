/*
 * Opens the story window at set player levels and reads back what it built: the chapters on a
 * tab's page, the markers and lines of a chapter, the reward box and the stage window. The fixture
 * sets level, progress and reward state first, then the window is opened and the node tree is
 * searched. Small helpers turn that tree into ids, tags and counts, so that tests compare plain
 * values. Frames are run after opening, closing and tapping, before the scene is read again.
 */
#include "ui/story/StoryWindow.h"

#include <vector>

#include "dal/Story.h"
#include "engine/Label.h"
#include "entities/StoryTpl.h"
#include "entities/TemplateLoader.h"
#include "testing/TouchInput.h"
#include "ui/PageView.h"
#include "ui/Pagebar.h"
#include "ui/droplist/UIDropListBox.h"
#include "ui/story/ChapterPage.h"
#include "ui/story/ChapterView.h"
#include "ui/story/StoryDropWindow.h"
#include "ui/story/StoryFixture.h"
#include "ui/story/StoryNode.h"

namespace {

using ui::story::ChapterPage;
using ui::story::ChapterView;
using ui::story::StoryNode;
using ui::story::StoryWindow;

class StoryWindowTest : public support::StoryFixture {
protected:
    // Uses EXPECT and not ASSERT, because gtest's fatal checks return without a value and do not
    // compile in a function that returns one. A failed open is reported and null goes back to the
    // caller.
    StoryWindow* openStory(std::uint16_t storyId = 0) {
        StoryWindow* window = StoryWindow::open(storyId);
        EXPECT_NE(window, nullptr);
        engine::testing::TestClock::runFrames(1);
        return window;
    }
    // Views come in the container's child order, so front() is the first chapter and back() the
    // last. A page without a page view gives an empty list, and a child of another type would
    // appear as null.
    static std::vector<ChapterView*> chapters(const ChapterPage* page) {
        std::vector<ChapterView*> views;
        if (!page->getPageView()) return views;
        for (engine::Node* child : page->getPageView()->getContainer()->getChildren())
            views.push_back(dynamic_cast<ChapterView*>(child));
        return views;
    }
    // The tags of a chapter's markers, in drawing order.
    static std::vector<int> markerTags(const ChapterView* view) {
        std::vector<int> tags;
        // A chapter view also holds children that are no markers, such as the lines, so the type
        // decides and not the tag alone.
        for (engine::Node* child : view->getChildren())
            if (dynamic_cast<StoryNode*>(child)) tags.push_back(child->getTag());
        return tags;
    }
    // Lines are recognised by their z-order of 1, so a node of another kind added at that depth
    // would be counted too.
    static int lineCount(const ChapterView* view) {
        int lines = 0;
        for (engine::Node* child : view->getChildren()) lines += child->getZOrder() == 1 ? 1 : 0;
        return lines;
    }
    // Null if no child has the tag, or if the child that has it is not a StoryNode.
    static StoryNode* marker(ChapterView* view, int tag) { return dynamic_cast<StoryNode*>(view->getChildByTag(tag)); }
    // Searches the whole running scene, so null means that no stage window is open anywhere in it.
    static ui::story::StoryDropWindow* stageWindow() {
        return engine::testing::findByType<ui::story::StoryDropWindow>(engine::Director::getInstance()->getRunningScene());
    }
};

// Each row sets a level and a tab and describes the last chapter listed. At level 10 on tab 0,
// chapters 1 and 2 appear, and chapter 2 shows markers 1, 3 and 5 joined by two lines. In these
// rows the lines number one less than the markers. Levels 30 and 40 list the same chapters and
// differ only in whether the last one is all open.
TEST_F(StoryWindowTest, PagesRunToTheFirstChapterWithALockedStage) {
    struct Case {
        int level;
        unsigned tab;
        std::vector<std::uint16_t> chapterIds;
        std::vector<int> lastMarkers;
        int lastLines;
        bool lastAllOpen;
    } cases[] = {
        {1, 0, {1, 2}, {1}, 0, false},  // the line at index 0 is never drawn
        {10, 0, {1, 2}, {1, 3, 5}, 2, false},
        {30, 0, {1, 2, 3}, {0}, 0, false},  // the broken chapter 9 is skipped
        {40, 0, {1, 2, 3}, {0}, 0, true},
        {10, 1, {1, 2}, {1, 3}, 1, false},
        {10, 2, {2}, {1}, 0, true},  // chapter 1 has no hell stage
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " tab " + std::to_string(c.tab));
        level(c.level);
        StoryWindow* window = openStory();
        const std::vector<ChapterView*> views = chapters(window->getPage(c.tab));
        std::vector<std::uint16_t> ids;
        for (ChapterView* view : views) ids.push_back(view->getChapterId());
        EXPECT_EQ(ids, c.chapterIds);
        // Stops here on an empty page, since back() on an empty vector is undefined.
        ASSERT_FALSE(views.empty());
        EXPECT_EQ(markerTags(views.back()), c.lastMarkers);
        EXPECT_EQ(lineCount(views.back()), c.lastLines);
        EXPECT_EQ(views.back()->isAllOpen(), c.lastAllOpen);
        // The last row has a single chapter and still expects a pagebar.
        EXPECT_EQ(window->getPage(c.tab)->getPagebar() != nullptr, true);
        // Closed within the loop, so that the next level starts without a window left from this
        // row.
        window->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
}

TEST_F(StoryWindowTest, MarkersShowNameGradeAndLock) {
    level(10);
    // The record must be in place before the window opens. It belongs to the marker tagged 1, and
    // its grade 5 is drawn with S.png. The marker tagged 3 has no record and therefore no grade
    // background.
    progress(R"({"id": 11, "grade": 5})");
    StoryWindow* window = openStory();
    ChapterView* hills = chapters(window->getPage(0)).back();
    StoryNode* passed = marker(hills, 1);
    ASSERT_NE(passed, nullptr);
    EXPECT_FALSE(passed->isLocked());
    EXPECT_NE(engine::testing::findLabel(passed, "Hill road Lv.5-8"), nullptr);
    EXPECT_NE(engine::testing::findSprite(passed, "ui/story/S.png"), nullptr);
    StoryNode* fresh = marker(hills, 3);
    EXPECT_EQ(engine::testing::findSprite(fresh, "ui/story/grade_bg.png"), nullptr);
    EXPECT_TRUE(marker(hills, 5)->isLocked());
}

// Pages 0, 1 and 2 are the normal, hero and hell tabs.
TEST_F(StoryWindowTest, TheHellTabHasNeitherBoxNorChapterLabel) {
    level(10);
    deliver(R"({"message": "story_chapters", "chapters": [{"id": 1, "value": 2}]})");
    StoryWindow* window = openStory();
    ChapterView* hell = chapters(window->getPage(2)).front();
    EXPECT_EQ(hell->getRewardBox(), nullptr);
    EXPECT_EQ(engine::testing::findSprite(hell, "ui/story/chapter_txt.png"), nullptr);
    // Chapter 1's hero reward was picked, its normal one not.
    EXPECT_NE(engine::testing::findSprite(chapters(window->getPage(1)).front(), "ui/story/box_picked.png"), nullptr);
    EXPECT_NE(engine::testing::findSprite(chapters(window->getPage(0)).front(), "ui/story/box.png"), nullptr);
}

TEST_F(StoryWindowTest, TouchesOnAChapterOpenTheStageTheToastOrTheRewards) {
    level(1);
    StoryWindow* window = openStory();
    ChapterPage* normal = window->getPage(0);
    // The locked stage is in the second chapter, index 1, so that page is turned to before its
    // marker is tapped.
    normal->getPageView()->turnToPage(1, false);
    engine::testing::TestClock::runFrames(1);
    StoryNode* locked = marker(chapters(normal).back(), 1);
    engine::testing::TouchInput::tapNode(locked->getStageSprite());
    engine::testing::TestClock::runFrames(1);
    EXPECT_EQ(toasts(), std::vector<std::string>{"Opens at level 5."});
    EXPECT_EQ(stageWindow(), nullptr);
    // The tap must not have turned the page as well: the bar still stands at index 1.
    EXPECT_EQ(normal->getPagebar()->getCurrentPage(), 1);

    normal->getPageView()->turnToPage(0, false);
    engine::testing::TestClock::runFrames(1);
    engine::testing::TouchInput::tapNode(marker(chapters(normal).front(), 0)->getStageSprite());
    engine::testing::TestClock::runFrames(1);
    ASSERT_NE(stageWindow(), nullptr);
    EXPECT_EQ(stageWindow()->getTitleLabel()->getText(), "Wolves at the gate");
    // Closed before the next tap, so that the reward box is not covered by the stage window.
    stageWindow()->closeWindow(false);
    engine::testing::TestClock::runFrames(1);

    engine::testing::TouchInput::tapNode(chapters(normal).front()->getRewardBox());
    engine::testing::TestClock::runFrames(1);
    EXPECT_NE(engine::testing::findByType<ui::droplist::UIDropListBox>(scene), nullptr);
}

// The stage id alone decides the tab: 2 is a hero stage and selects tab 1, 3 selects tab 0, and 0
// names no stage and stays on tab 0.
TEST_F(StoryWindowTest, AHeroStageIdOpensTheHeroTabAndItsWindowAfterEntry) {
    struct Case {
        std::uint16_t storyId;
        int tab;
        const char* landed;
    } cases[] = {{2, 1, "The wolf king"}, {3, 0, "Into the cave"}, {0, 0, nullptr}};
    level(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storyId);
        // Opened directly, since openStory runs a frame, which would move the clock before the
        // early check below.
        StoryWindow* window = StoryWindow::open(c.storyId);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->getSelectedTab(), c.tab);
        // The tab is chosen at once but the stage window comes later: absent after 0.02 s, present
        // after another 0.05 s and a frame. Id 0 goes through the same wait, which shows that
        // nothing opens late for it.
        engine::testing::TestClock::step(0.02f);
        EXPECT_EQ(stageWindow(), nullptr);
        wait(0.05f);
        engine::testing::TestClock::runFrames(1);
        if (c.landed) {
            ASSERT_NE(stageWindow(), nullptr);
            EXPECT_EQ(stageWindow()->getTitleLabel()->getText(), c.landed);
            stageWindow()->closeWindow(false);
        } else {
            EXPECT_EQ(stageWindow(), nullptr);
        }
        window->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
}

TEST_F(StoryWindowTest, TheFirstNormalStoryIsTheFirstChaptersFirstMarker) {
    level(10);
    StoryWindow* story = openStory();
    // Turned away from the first chapter, so that an answer taken from the page on show would give
    // the wrong stage.
    story->getPage(0)->getPageView()->turnToPage(1, false);
    engine::Node* first = story->getFirstNormalStory();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(dynamic_cast<StoryNode*>(first)->getStoryTpl()->storyId, 1);
    EXPECT_EQ(window(ui::WINDOW_STORY), story);
}

}  // namespace
