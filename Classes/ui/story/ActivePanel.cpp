/*
 * Requests the activity list and shows it as swipeable pages of tiles with a page bar below. Init
 * sends the request with uiUpdate as its callback, and uiUpdate discards the old pages and builds
 * new ones from the list it is given. The page view then reports page changes, passed on to the
 * bar, and clicks, passed to the tiles of the current page.
 */
#include "ui/story/ActivePanel.h"

#include "engine/Array.h"
#include "engine/Log.h"
#include "ui/LayoutBox.h"
#include "ui/PageView.h"
#include "ui/Pagebar.h"
#include "ui/story/ActiveItem.h"

namespace ui::story {

namespace {

constexpr float kPadding = 5;

// Takes the groups from first up to a page's worth or the end of the list. With 14 groups the
// calls start at 0, 6 and 12 and give pages of 6, 6 and 2 tiles.
LayoutBox* makePage(const dal::Story::ActiveList& groups, size_t first) {
    LayoutBox* page = LayoutBox::create();
    for (size_t i = first; i < groups.size() && i < first + ActivePanel::kGroupsPerPage; ++i) {
        if (ActiveItem* tile = ActiveItem::createWithActiveInfo(groups[i])) page->addChild(tile);
    }
    page->layoutWithGrid(3, 2, 20, 7);
    const engine::Size size = page->getContentSize();
    // The padding is added after the grid layout because it builds on the size read from the
    // laid-out page.
    page->setContentSize(engine::Size(size.width + kPadding, size.height + kPadding));
    return page;
}

}  // namespace

ActivePanel* ActivePanel::create() { return engine::createAutoreleased<ActivePanel>(); }

bool ActivePanel::init() {
    if (!engine::Node::init()) return false;
    dal::gStory->fetchActiveList(shared::bind_observer(&ActivePanel::uiUpdate, this, observer));
    return true;
}

void ActivePanel::clear() {
    if (pageView) pageView->removeFromParent();
    if (pagebar) pagebar->removeFromParent();
    // The pointers and the page list are dropped together with the nodes, so the click and page
    // handlers cannot reach removed ones.
    pageView = nullptr;
    pagebar = nullptr;
    pages.clear();
}

void ActivePanel::uiUpdate(const dal::Story::ActiveList& groups) {
    engine::log("active list: %lu", static_cast<unsigned long>(groups.size()));
    // Clearing before the empty check means an empty list leaves the panel blank instead of
    // showing old tiles.
    clear();
    if (groups.empty()) return;
    engine::Array* boxes = engine::Array::create();
    for (size_t first = 0; first < groups.size(); first += kGroupsPerPage) {
        pages.push_back(makePage(groups, first));
        // The pages go into both lists in the same order, which lets onPageViewClick use the
        // view's page number as an index into pages.
        boxes->add(pages.back());
    }
    pageView = PageView::createWithPages(boxes);
    if (!pageView) {
        // Without a view to hold them the pages must not stay listed.
        pages.clear();
        return;
    }
    pageView->setPositionY(-18);
    pageView->clickEvent.attach(shared::bind_observer(&ActivePanel::onPageViewClick, this, observer));
    addChild(pageView);
    pagebar = Pagebar::createWithPageCount(int(pages.size()), 15);
    if (pagebar) {
        pagebar->setPositionY(-246);
        pageView->pageChangeEvent.attach(shared::bind_observer(&ActivePanel::onPageChanged, this, observer));
        addChild(pagebar);
    }
}

void ActivePanel::onPageChanged(int page) {
    if (pagebar) pagebar->setCurrentPage(page);
}

void ActivePanel::onPageViewClick(PageView* view, engine::Touch* touch) {
    const int current = view->getCurrentPage();
    if (current < 0 || current >= int(pages.size())) return;
    for (engine::Node* child : pages[size_t(current)]->getChildren()) {
        auto* tile = dynamic_cast<ActiveItem*>(child);
        // The first tile that reports a hit ends the search.
        if (tile && tile->tryClick(touch)) return;
    }
}

}  // namespace ui::story
