/*
 * Spreads the items of a tab over several pages of cells and lets the player pick one. refresh
 * treats the pages as a single run of cells and fills them from the sorted list. A tap travels
 * from the page view to onPageClick, which opens a tip for the item, and the tip's callback
 * onPutOn passes the item id on to itemCallback.
 */
#include "ui/workshop/ItemsPanel.h"

#include <vector>

#include "dal/Bag.h"
#include "dal/Workshop.h"
#include "engine/Array.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "entities/ItemInfo.h"
#include "ui/PageView.h"
#include "ui/Pagebar.h"
#include "ui/TipInfo.h"
#include "ui/bag/BagArt.h"
#include "ui/workshop/SlotCollection.h"
#include "ui/workshop/WorkItemTip.h"
#include "ui/workshop/WorkshopItemCell.h"

namespace ui::workshop {

ItemsPanel* ItemsPanel::create(const ItemCallback& callback) {
    auto* panel = new ItemsPanel();
    if (!panel->initWithCallback(callback)) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool ItemsPanel::initWithCallback(const ItemCallback& callback) {
    if (!engine::Node::init()) return false;
    itemCallback = callback;
    engine::Sprite* background = bag::bagSprite("ui/workshop/item_panel_bg.png");
    addChild(background);
    setContentSize(background->getContentSize());
    engine::Array* pageNodes = engine::Array::create();
    // The pages have to exist before the page view, which is created from them.
    for (SlotCollection*& page : pages) {
        page = SlotCollection::create();
        if (!page) return false;
        pageNodes->add(page);
    }
    pageView = PageView::createWithPages(pageNodes);
    if (!pageView) return false;
    pageView->setTouchPriority(-128);
    pageView->setPosition(0, 40);
    addChild(pageView);
    pagebar = Pagebar::createWithPageCount(static_cast<int>(PageCount), 15);
    pagebar->setPosition(0, -155);
    // Sets the starting page once; later changes reach the bar through pageChangeEvent.
    pagebar->setCurrentPage(pageView->getCurrentPage());
    addChild(pagebar);
    pageView->pageChangeEvent.attach(shared::bind_observer(&Pagebar::setCurrentPage, pagebar, autoObserver));
    pageView->clickEvent.attach(shared::bind_observer(&ItemsPanel::onPageClick, this, autoObserver));
    return true;
}

// Without toFirstPage the player stays on the current page while the cells are refilled. Items
// past the last cell are not shown.
void ItemsPanel::refresh(std::uint8_t tab, bool toFirstPage) {
    if (toFirstPage) pageView->turnToPage(0, false);
    const std::vector<entities::ItemInfo*> items = dal::gWorkshop->getSortItemsByType(tab);
    const std::vector<std::uint64_t>& selected = dal::gWorkshop->selectedItems;
    for (unsigned i = 0; i < CellCount; ++i) {
        WorkshopItemCell* cell = findSlot(i);
        const entities::ItemInfo* item = i < items.size() ? items[i] : nullptr;
        // A selected item leaves its cell empty instead of moving the later ones up, so cell index
        // and list index stay equal; WorkshopTipGuide::pointListed depends on that. The list of
        // selected ids must hold at least two entries.
        if (item && item->uid != selected[0] && item->uid != selected[1]) {
            cell->displayItem(*item, true);
            // Marks an item whose grid lies before the first bag grid.
            cell->setEquipIcon(item->grid < dal::Bag::FirstBagGrid);
        } else {
            cell->displayEmpty();
            cell->setEquipIcon(false);
        }
    }
}

// Splits the running index into a page and a cell on it: if a page held 20 cells, index 45 would
// be cell 5 of page 2. An index past the last page gives null.
WorkshopItemCell* ItemsPanel::findSlot(unsigned index) const {
    const unsigned page = index / SlotCollection::CellCount;
    return page < PageCount ? pages[page]->findSlot(index % SlotCollection::CellCount) : nullptr;
}

// Searches the current page alone, so cells of the other pages cannot answer a touch.
WorkshopItemCell* ItemsPanel::findSlotByTouch(engine::Touch* touch) const {
    const int page = pageView->getCurrentPage();
    if (page < 0 || page >= static_cast<int>(PageCount)) {
        engine::assertion(false, "page out of range", "Classes/ui/workshop/ItemsPanel", "findSlot", 194);
        return nullptr;
    }
    return pages[static_cast<unsigned>(page)]->findSlotByTouch(touch);
}

void ItemsPanel::onPageClick(PageView*, engine::Touch* touch) {
    const WorkshopItemCell* cell = findSlotByTouch(touch);
    if (!cell || !itemCallback) return;
    const entities::ItemInfo* item = dal::gBag->findItemByItemId(cell->uid);
    // The cell supplies only an id; one the bag does not know opens no tip.
    if (!item) return;
    WorkItemTip* tip =
        WorkItemTip::create(*item, false, shared::bind_observer(&ItemsPanel::onPutOn, this, autoObserver));
    if (tip) TipInfo::show(const_cast<WorkshopItemCell*>(cell), tip, false, true);
}

// Runs when the tip reports back, not on the tap itself, so tapping an item alone does not reach
// itemCallback.
void ItemsPanel::onPutOn(std::uint64_t itemId, std::uint32_t, std::uint8_t) {
    if (itemCallback) itemCallback(itemId);
}

}  // namespace ui::workshop
