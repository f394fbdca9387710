/*
 * Builds the chapter pages of one story mode and keeps a page bar in step with the page on view.
 * Init walks the chapter display rules in order and stops after the first chapter that is not
 * fully open. Clicks on the page view are handed to the chapter shown. With no chapters the node
 * still initialises, but pageView and pagebar stay null.
 */
#include "ui/story/ChapterPage.h"

#include "engine/Array.h"
#include "entities/ChapterDisplayRuleTpl.h"
#include "entities/TemplateLoader.h"
#include "ui/PageView.h"
#include "ui/Pagebar.h"
#include "ui/story/ChapterView.h"

namespace ui::story {

ChapterPage* ChapterPage::createWithMode(entities::StoryModeType mode) {
    auto* page = new ChapterPage();
    if (!page->initWithMode(mode)) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool ChapterPage::initWithMode(entities::StoryModeType mode) {
    if (!engine::Node::init()) return false;
    engine::Array* views = engine::Array::create();
    for (const auto& rule : entities::gTemplate->chapterDisplayRules()) {
        ChapterView* view = ChapterView::createWithDisplayRule(rule.get(), mode);
        if (!view) continue;
        views->add(view);
        // The check follows the add, so the partly open chapter is still shown. If chapters 1 and
        // 2 are fully open and 3 is not, there are three pages and 4 is never created.
        if (!view->isAllOpen()) break;
    }
    if (views->size() == 0) return true;
    pageView = PageView::createWithPages(views);
    if (!pageView) return true;
    pageView->setPosition(0, -61);
    pageView->clickEvent.attach(shared::bind(&ChapterPage::onPageViewClick, this));
    addChild(pageView);
    pagebar = Pagebar::createWithPageCount(int(views->size()), 15);
    pagebar->setPosition(0, -265);
    // Sets the starting page by hand, since the handler for page changes is attached on the next
    // line.
    pagebar->setCurrentPage(pageView->getCurrentPage());
    pageView->pageChangeEvent.attach(shared::bind(&Pagebar::setCurrentPage, pagebar));
    addChild(pagebar);
    return true;
}

engine::Node* ChapterPage::getFirstNode() {
    if (!pageView) return nullptr;
    // The page is turned first so that the marker returned belongs to the chapter on view.
    pageView->turnToPage(0, true);
    engine::Node* first = pageView->getContainer()->getChildren().front();
    return first->getChildByTag(0);
}

void ChapterPage::onPageViewClick(PageView* view, engine::Touch* touch) {
    const auto& pages = view->getContainer()->getChildren();
    // The cast turns a negative page number into a huge one, so the single comparison below
    // rejects both ends of the range.
    const auto current = static_cast<std::size_t>(view->getCurrentPage());
    if (auto* chapter = current < pages.size() ? dynamic_cast<ChapterView*>(pages[current]) : nullptr)
        chapter->handleClick(touch);
}

}  // namespace ui::story
