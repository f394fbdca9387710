/*
 * Spreads item slots over equal pages and keeps a page view and a page bar in step. build() must
 * succeed before findSlotByTouch() or a page change, which use the view and the bar it makes. The
 * page list holds the same nodes in the same order as the view, so the view's page number also
 * serves as an index into it.
 */
#include "ui/bag/SlotPages.h"

#include "engine/Array.h"
#include "engine/Log.h"
#include "ui/PageView.h"
#include "ui/Pagebar.h"
#include "ui/bag/ItemSlotCollection.h"

namespace ui::bag {

bool SlotPages::build(engine::Node* parent, std::size_t count, const engine::Point& at, const shared::AutoObserver& observer) {
    engine::Array* pageNodes = engine::Array::create();
    for (std::size_t i = 0; i < count; ++i) {
        ItemSlotCollection* page = ItemSlotCollection::create();
        if (!page) return false;
        pages.push_back(page);
        pageNodes->add(page);
    }
    view = PageView::createWithPages(pageNodes);
    if (!view) return false;
    view->setPosition(at);
    view->setTouchPriority(-128);
    view->pageChangeEvent.attach(shared::bind_observer(&SlotPages::onPageChange, this, observer));
    parent->addChild(view);
    bar = Pagebar::createWithPageCount(view->getPageCount(), 15);
    bar->setPosition(0, -155);
    bar->setCurrentPage(view->getCurrentPage());
    parent->addChild(bar);
    return true;
}

void SlotPages::onPageChange(int page) { bar->setCurrentPage(page); }

ItemSlot* SlotPages::findSlot(std::uint32_t index) const {
    // Index 29 gives page 29 / 12 = 2 and cell 29 % 12 = 5, both counted from 0.
    const std::uint32_t page = index / CellsPerPage;
    return page < pages.size() ? pages[page]->findSlot(index % CellsPerPage) : nullptr;
}

ItemSlot* SlotPages::findSlotByTouch(engine::Touch* touch, const char* source) const {
    const int page = view->getCurrentPage();
    // The sign is tested first, since a negative page cast to size_t would become a huge number.
    if (page < 0 || static_cast<std::size_t>(page) >= pages.size()) {
        engine::log("assertion failed: %s findSlotByTouch", source);
        return nullptr;
    }
    return pages[static_cast<std::size_t>(page)]->findSlotByTouch(touch);
}

}  // namespace ui::bag
