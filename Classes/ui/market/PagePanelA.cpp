/*
 * Turns a list of goods into grid pages inside a page view, with a page bar that follows the page
 * shown. A refresh drops the old view and bar and builds new ones, so cells are not reused.
 */
#include "ui/market/PagePanelA.h"

#include "engine/Array.h"
#include "ui/LayoutBox.h"
#include "ui/PageView.h"
#include "ui/Pagebar.h"
#include "ui/market/GoodsItem.h"

namespace ui::market {

namespace {

LayoutBox* finishPage(LayoutBox* page) {
    // The 3 by 3 grid has to hold kPerPage cells, so change the two together.
    page->layoutWithGrid(3, 3, 20, 7);
    const engine::Size size = page->getContentSize();
    page->setContentSize(engine::Size(size.width + 5, size.height + 5));
    return page;
}

}  // namespace

PagePanelA* PagePanelA::create() { return engine::createAutoreleased<PagePanelA>(); }

bool PagePanelA::init() { return engine::Node::init(); }

void PagePanelA::refresh(const dal::Market::Goods& goods) {
    if (pageView) pageView->removeFromParent();
    if (pagebar) pagebar->removeFromParent();
    // Removal may free the nodes, and the early return for an empty list must not leave the old
    // pointers behind.
    pageView = nullptr;
    pagebar = nullptr;
    engine::Array* pages = engine::Array::create();
    LayoutBox* page = nullptr;
    for (const entities::MarketGoodsInfo& record : goods) {
        GoodsItem* cell = GoodsItem::create(record, GoodsItem::ClickHandler());
        // A record without a cell takes no place on the page.
        if (!cell) continue;
        // A full page is closed when the next cell arrives: ten cells give pages of nine and one,
        // and nine cells leave no empty second page.
        if (!page || page->getChildren().size() == std::size_t(kPerPage)) {
            if (page) finishPage(page);
            page = LayoutBox::create();
            pages->add(page);
        }
        page->addChild(cell);
    }
    if (!page) return;
    finishPage(page);
    pageView = PageView::createWithPages(pages);
    if (pageView) {
        pageView->setTouchPriority(-128);
        pageView->setPositionY(-18);
        pageView->pageChangeEvent.attach(shared::bind_observer(&PagePanelA::onPageChange, this, observer));
        addChild(pageView);
    }
    pagebar = Pagebar::createWithPageCount(int(pages->size()), 15);
    if (pagebar) {
        pagebar->setPositionY(-226);
        pagebar->setCurrentPage(0);
        addChild(pagebar);
    }
}

void PagePanelA::onPageChange(int page) {
    if (pagebar) pagebar->setCurrentPage(page);
}

}  // namespace ui::market
