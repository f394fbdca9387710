/*
 * Builds the campaign window with a chapter page per mode on tabs 0 to 2 and the activities on tab
 * 3. The story id given at creation picks the starting tab, and once the window has entered, a
 * short timer opens that stage's window on top.
 */
#include "ui/story/StoryWindow.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "entities/StoryTpl.h"
#include "entities/TemplateLoader.h"
#include "ui/OpenWindow.h"
#include "ui/story/ActivePanel.h"
#include "ui/story/ChapterPage.h"
#include "ui/story/StoryDropWindow.h"

namespace ui::story {

StoryWindow* StoryWindow::open(std::uint16_t storyId) {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_STORY);
    return openWindow<StoryWindow>(storyId);
}

StoryWindow* StoryWindow::create(std::uint16_t storyId) {
    auto* window = new StoryWindow();
    if (!window->initWithStoryId(storyId)) {
        delete window;
        return nullptr;
    }
    window->autorelease();
    return window;
}

bool StoryWindow::initWithStoryId(std::uint16_t id) {
    windowsType = WINDOW_STORY;
    storyId = id;
    const entities::StoryTpl* story = entities::gTemplate->findStory(id);
    // An id without a template leaves story null and starts on tab 0, so the window still opens.
    const int tab = story && story->mode == entities::STORY_MODE_HERO ? 1 : 0;
    if (!initWithTitle("ui/story/title.png", GameUtils::getLocalizedString("story.tabs"), tab, nullptr)) return false;
    for (entities::StoryModeType mode :
         {entities::STORY_MODE_NORMAL, entities::STORY_MODE_HERO, entities::STORY_MODE_HELL}) {
        ChapterPage* page = ChapterPage::createWithMode(mode);
        if (!page) return false;
        addChild(page);
        // The size before the push is the page's own tab index: 0, 1, then 2.
        associateToTab(page, unsigned(pages.size()));
        pages.push_back(page);
    }
    // The normal mode must stay first in the list above, since getFirstNormalStory relies on this
    // page.
    normalPage = pages.front();
    ActivePanel* activities = ActivePanel::create();
    if (!activities) return false;
    addChild(activities);
    associateToTab(activities, 3);
    return true;
}

void StoryWindow::onEnter() {
    BigWindow::onEnter();
    scheduleOnce(&StoryWindow::landOnStory, kLandingDelay);
}

void StoryWindow::landOnStory(float) {
    // An id of 0 means no stage was asked for; an unknown id also opens nothing.
    if (storyId == 0) return;
    if (const entities::StoryTpl* story = entities::gTemplate->findStory(storyId)) StoryDropWindow::open(*story);
}

engine::Node* StoryWindow::getFirstNormalStory() { return normalPage->getFirstNode(); }

ChapterPage* StoryWindow::getPage(unsigned index) const { return index < pages.size() ? pages[index] : nullptr; }

}  // namespace ui::story
