#include "ui/guild/warehouse/ItemsPanel.h"

#include <algorithm>

#include "dal/Bag.h"
#include "dal/Guild.h"
#include "engine/Array.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "entities/ItemInfo.h"
#include "entities/TemplateLoader.h"
#include "ui/PageView.h"
#include "ui/Pagebar.h"
#include "ui/TipInfo.h"
#include "ui/bag/BagArt.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/ItemSlotCollection.h"
#include "ui/guild/GuildUtils.h"
#include "ui/guild/warehouse/BagItemsPanel.h"
#include "ui/guild/warehouse/WorehouseTip.h"

namespace ui::guild {

namespace {

constexpr std::uint16_t kStoreGrids = dal::Bag::StoreHouseLastGrid - dal::Bag::StoreHouseFirstGrid + 1;

}  // namespace

ItemsPanel* ItemsPanel::create() { return engine::createAutoreleased<ItemsPanel>(); }

std::uint16_t ItemsPanel::capacity() {
    const entities::GuildLevelTpl* row =
        entities::TemplateLoader::getInstance()->findGuildLevelTpl(GuildUtils::buildingLevel(5), entities::GuildUpgrade{5});
    if (!row || row->param1 <= 0) return 0;
    return static_cast<std::uint16_t>(std::min<std::int64_t>(row->param1, std::min<std::uint16_t>(kStoreGrids, CellCount)));
}

std::uint16_t ItemsPanel::firstFreeGrid(std::uint16_t first, std::uint16_t count) {
    for (std::uint16_t grid = first; grid < first + count; ++grid)
        if (!dal::gBag->findItemByGrid(grid)) return grid;
    return 0;
}

bool ItemsPanel::init() {
    if (!engine::Node::init()) return false;
    addChild(bag::bagSprite("ui/guild/bg_items.png"));
    engine::Array* pageNodes = engine::Array::create();
    for (bag::ItemSlotCollection*& page : pages) {
        page = bag::ItemSlotCollection::create();
        if (!page) return false;
        pageNodes->add(page);
    }
    pageView = PageView::createWithPages(pageNodes);
    if (!pageView) return false;
    pageView->setPosition(8, 13);
    pageView->setTouchPriority(-128);
    pageView->pageChangeEvent.attach(shared::bind_observer(&ItemsPanel::onPageChange, this, autoObserver));
    pageView->clickEvent.attach(shared::bind_observer(&ItemsPanel::onPageViewClick, this, autoObserver));
    addChild(pageView);
    pagebar = Pagebar::createWithPageCount(pageView->getPageCount(), 15);
    pagebar->setPosition(0, -155);
    pagebar->setCurrentPage(pageView->getCurrentPage());
    addChild(pagebar);
    tidyItem = engine::MenuItemImage::create("ui/guild/tidy_n.png", "ui/guild/tidy_p.png", this, &ItemsPanel::onMenuClick);
    if (!tidyItem) {
        engine::log("guild warehouse: the tidy button image is missing");
        return false;
    }
    engine::Menu* menu = engine::Menu::create(tidyItem, nullptr);
    menu->setPosition(125, -235);
    addChild(menu);
    onBagUpdate();
    return true;
}

void ItemsPanel::onBagUpdate() {
    const std::uint16_t usable = capacity();
    for (std::uint32_t i = 0; i < CellCount; ++i) {
        bag::ItemSlot* cell = findSlot(i);
        if (i >= usable) {
            cell->displayLocked();
            continue;
        }
        const entities::ItemInfo* item = dal::gBag->findItemByGrid(static_cast<std::uint16_t>(dal::Bag::StoreHouseFirstGrid + i));
        if (itemsVisible && item) {
            cell->displayItem(*item, true);
        } else {
            cell->displayEmpty();
        }
    }
}

bag::ItemSlot* ItemsPanel::findSlot(std::uint32_t index) const {
    const std::uint32_t page = index / CellsPerPage;
    return page < PageCount ? pages[page]->findSlot(index % CellsPerPage) : nullptr;
}

bag::ItemSlot* ItemsPanel::findSlotByTouch(engine::Touch* touch) const {
    const int page = pageView->getCurrentPage();
    if (page < 0 || page >= PageCount) {
        engine::log("assertion failed: Classes/ui/guild/warehouse/ItemsPanel findSlotByTouch");
        return nullptr;
    }
    return pages[static_cast<std::size_t>(page)]->findSlotByTouch(touch);
}

void ItemsPanel::onPageChange(int page) { pagebar->setCurrentPage(page); }

void ItemsPanel::onPageViewClick(PageView*, engine::Touch* touch) {
    bag::ItemSlot* cell = findSlotByTouch(touch);
    const entities::ItemInfo* item = cell && cell->grid != 0 ? dal::gBag->findItemByGrid(cell->grid) : nullptr;
    if (item) {
        WorehouseTip* tip = WorehouseTip::create(*item, true, shared::bind_observer(&ItemsPanel::takeOut, this, autoObserver));
        if (tip) TipInfo::show(cell->background, tip, true, true);
    }
    bag::playClickSound();
}

void ItemsPanel::takeOut(std::uint64_t itemId) {
    const entities::ItemInfo* item = dal::gBag->findItemByItemId(itemId);
    if (!item) return;
    const std::uint16_t free = firstFreeGrid(dal::Bag::FirstBagGrid, BagItemsPanel::openCount());
    if (free == 0) {
        GuildUtils::toast("tip.full");
        return;
    }
    dal::gBag->gridSwap(item->grid, free);
}

void ItemsPanel::onMenuClick(engine::Object*) {
    bag::playClickSound();
    if (dal::gGuild) dal::gGuild->guildBagTidy();
}

}  // namespace ui::guild
