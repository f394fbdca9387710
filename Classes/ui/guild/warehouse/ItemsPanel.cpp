/*
 * Shows the storehouse grids as pages of cells, locks those beyond the guild's capacity and moves
 * items back to the bag. init builds the pages and fills them through onBagUpdate, which the
 * warehouse window calls again on bag changes. A tap finds its cell, then the item in that cell's
 * grid, and opens a tip that ends in takeOut. The static capacity and firstFreeGrid are shared
 * with the bag panel for the opposite move.
 */
#include "ui/guild/warehouse/ItemsPanel.h"

#include <algorithm>

#include "dal/Bag.h"
#include "dal/Guild.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "entities/ItemInfo.h"
#include "entities/TemplateLoader.h"
#include "ui/ClickSound.h"
#include "ui/PageView.h"
#include "ui/TipInfo.h"
#include "ui/bag/BagArt.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/SlotPages.h"
#include "ui/guild/GuildUtils.h"
#include "ui/guild/warehouse/BagItemsPanel.h"
#include "ui/guild/warehouse/WorehouseTip.h"

namespace ui::guild {

namespace {

// Both ends count: grids 200 to 255 make 255 - 200 + 1 = 56.
constexpr std::uint16_t kStoreGrids = dal::Bag::StoreHouseLastGrid - dal::Bag::StoreHouseFirstGrid + 1;

}  // namespace

ItemsPanel* ItemsPanel::create() { return engine::createAutoreleased<ItemsPanel>(); }

std::uint16_t ItemsPanel::capacity() {
    const entities::GuildLevelTpl* row =
        entities::TemplateLoader::getInstance()->findGuildLevelTpl(GuildUtils::buildingLevel(5), entities::GuildUpgrade{5});
    // A missing row or a count of zero or less locks the whole storehouse.
    if (!row || row->param1 <= 0) return 0;
    // Compared in 64 bits, so a large count is clamped before it is narrowed. A count of 24 stays
    // 24; 80 becomes 56, the smaller of 56 grids and 60 cells.
    return static_cast<std::uint16_t>(std::min<std::int64_t>(row->param1, std::min<std::uint16_t>(kStoreGrids, CellCount)));
}

std::uint16_t ItemsPanel::firstFreeGrid(std::uint16_t first, std::uint16_t count) {
    // The end is exclusive: first 200 with count 24 tries 200 to 223. Callers must pass a first
    // grid above 0, as 0 reports that none is free.
    for (std::uint16_t grid = first; grid < first + count; ++grid)
        if (!dal::gBag->findItemByGrid(grid)) return grid;
    return 0;
}

bool ItemsPanel::init() {
    if (!engine::Node::init()) return false;
    addChild(bag::bagSprite("ui/guild/bg_items.png"));
    // The pages come first, because the view and the cells used further down belong to them.
    if (!slotPages.build(this, PageCount, engine::Point(8, 13), autoObserver)) return false;
    pageView = slotPages.getView();
    pageView->clickEvent.attach(shared::bind_observer(&ItemsPanel::onPageViewClick, this, autoObserver));
    tidyItem = engine::MenuItemImage::create("ui/guild/tidy_n.png", "ui/guild/tidy_p.png", this, &ItemsPanel::onMenuClick);
    if (!tidyItem) {
        engine::log("guild warehouse: the tidy button image is missing");
        return false;
    }
    engine::Menu* menu = engine::Menu::create(tidyItem, nullptr);
    menu->setPosition(125, -235);
    addChild(menu);
    // Needs the cells built above, since it uses findSlot's result unchecked.
    onBagUpdate();
    return true;
}

void ItemsPanel::onBagUpdate() {
    const std::uint16_t usable = capacity();
    for (std::uint32_t i = 0; i < CellCount; ++i) {
        bag::ItemSlot* cell = findSlot(i);
        // With a capacity of 24, cells 0 to 23 show grids 200 to 223 and cells 24 to 59 are
        // locked. As capacity stops at 56, the last four cells are locked at every level.
        if (i >= usable) {
            cell->displayLocked();
            continue;
        }
        const entities::ItemInfo* item = dal::gBag->findItemByGrid(static_cast<std::uint16_t>(dal::Bag::StoreHouseFirstGrid + i));
        // When items are set invisible, usable cells look empty but are not locked.
        if (itemsVisible && item) {
            cell->displayItem(*item, true);
        } else {
            cell->displayEmpty();
        }
    }
}

bag::ItemSlot* ItemsPanel::findSlot(std::uint32_t index) const { return slotPages.findSlot(index); }

bag::ItemSlot* ItemsPanel::findSlotByTouch(engine::Touch* touch) const {
    return slotPages.findSlotByTouch(touch, "Classes/ui/guild/warehouse/ItemsPanel");
}

void ItemsPanel::onPageViewClick(PageView*, engine::Touch* touch) {
    bag::ItemSlot* cell = findSlotByTouch(touch);
    // A touch between cells gives no cell, and grid 0 marks a cell without a grid; neither opens a
    // tip, though the click still sounds.
    const entities::ItemInfo* item = cell && cell->grid != 0 ? dal::gBag->findItemByGrid(cell->grid) : nullptr;
    if (item) {
        WorehouseTip* tip = WorehouseTip::create(*item, true, shared::bind_observer(&ItemsPanel::takeOut, this, autoObserver));
        if (tip) TipInfo::show(cell->background, tip, true, true);
    }
    playClickSound();
}

void ItemsPanel::takeOut(std::uint64_t itemId) {
    // The tip passes an id, not a pointer, so an item that has gone since the tap is simply not
    // found.
    const entities::ItemInfo* item = dal::gBag->findItemByItemId(itemId);
    if (!item) return;
    // Searches just the opened bag cells that the bag panel can show: with 30 open, that is the 30
    // grids from FirstBagGrid on.
    const std::uint16_t free = firstFreeGrid(dal::Bag::FirstBagGrid, BagItemsPanel::openCount());
    if (free == 0) {
        GuildUtils::toast("tip.full");
        return;
    }
    dal::gBag->gridSwap(item->grid, free);
}

void ItemsPanel::onMenuClick(engine::Object*) {
    playClickSound();
    // Sends the request without touching the cells; they are repainted by the next onBagUpdate.
    if (dal::gGuild) dal::gGuild->guildBagTidy();
}

}  // namespace ui::guild
