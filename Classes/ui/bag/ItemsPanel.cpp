/*
 * Shows the bag's cells on pages and turns clicks on them into item tips, sales and row unlocks.
 * Bag events lead to onBagUpdate, which compares each open cell with a record of what it last
 * showed and redraws only those that differ. The visibility of sellLayer is the selling mode
 * itself: while it shows, page clicks are ignored and the layer's own handler deals with the
 * touch. Sales and unlocks pass through a confirmation whose callback checks the state again
 * before asking the bag to act. The pages must be built before the first redraw, since that looks
 * cells up in them.
 */
#include "ui/bag/ItemsPanel.h"

#include <algorithm>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Bag.h"
#include "dal/Character.h"
#include "engine/Array.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "entities/ItemInfo.h"
#include "entities/ItemTpl.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/DiamondPrice.h"
#include "ui/PageView.h"
#include "ui/Pagebar.h"
#include "ui/TipBox.h"
#include "ui/TipInfo.h"
#include "ui/TipText.h"
#include "ui/bag/BagArt.h"
#include "ui/bag/BagItemTip.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/ItemSlotCollection.h"
#include "ui/bag/SlotPages.h"
#include "ui/bag/SellWindow.h"

namespace ui::bag {

namespace {

constexpr std::uint32_t RowPrice = 95;
constexpr std::uint32_t MaxRowPrice = 950;
constexpr std::uint16_t FlatPriceCount = 32;
constexpr std::uint16_t CellsPerRow = 4;
constexpr int SellLayerSize = 2048;

void toastKey(const char* key) { TipText::showStandard(GameUtils::getLocalizedString(key)); }

// A gem in a hole that is not open does not count, so it does not block a sale.
bool hasGemInOpenHole(const entities::ItemEquipInfo& equip) {
    return std::any_of(equip.gemSlots.begin(), equip.gemSlots.end(),
                       [](const entities::GemSlotInfo& slot) { return slot.open && slot.gem; });
}

}  // namespace

ItemsPanel* ItemsPanel::create() { return engine::createAutoreleased<ItemsPanel>(); }

ItemsPanel::~ItemsPanel() = default;

// The price stays at 95 up to 32 open cells, then grows by 95 for each full row of four beyond
// that, up to 950. With 35 open, 1 + 3 / 4 gives one step and 95; with 36 it is two steps and 190;
// with 72 it is eleven steps, 1045, cut to 950. The early return also keeps the subtraction from
// going below zero.
std::uint32_t ItemsPanel::unlockPrice(std::uint16_t openCount) {
    if (openCount <= FlatPriceCount) return RowPrice;
    const std::uint32_t steps = 1 + static_cast<std::uint32_t>(openCount - FlatPriceCount) / CellsPerRow;
    return std::min(RowPrice * steps, MaxRowPrice);
}

bool ItemsPanel::init() {
    return initWithArt({"ui/bag/bg_items.png", "ui/bag/sell_n.png", "ui/bag/sell_p.png", "ui/bag/tidy_n.png", "ui/bag/tidy_p.png"});
}

bool ItemsPanel::initWithArt(const Art& art) {
    if (!engine::Node::init()) return false;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_BAG);
    addChild(bagSprite(art.background));
    // Both flags must be set before onBagUpdate runs below: without refresh it returns at once,
    // and without itemsVisible it draws the cells empty.
    itemsVisible = true;
    refresh = true;

    if (!slotPages.build(this, PageCount, engine::Point(5, 15), autoObserver)) return false;
    pageView = slotPages.getView();
    pageView->clickEvent.attach(shared::bind_observer(&ItemsPanel::onPageViewClick, this, autoObserver));

    sellItem = engine::MenuItemImage::create(art.sellNormal, art.sellPressed, this, &ItemsPanel::onMenuClick);
    tidyItem = engine::MenuItemImage::create(art.tidyNormal, art.tidyPressed, this, &ItemsPanel::onMenuClick);
    if (!sellItem || !tidyItem) {
        engine::log("bag: the sell or tidy button image is missing");
        return false;
    }
    engine::Menu* menu = engine::Menu::create(sellItem, tidyItem, nullptr);
    menu->setPosition(0, -235);
    menu->alignHorizontally(10);
    addChild(menu);

    engine::Sprite* catcher = engine::Sprite::create();
    catcher->setContentSize(engine::Size(SellLayerSize, SellLayerSize));
    sellLayer = Button::create(catcher, nullptr, nullptr);
    sellLayer->setTouchPriority(-128);
    sellLayer->setClickHandler(
        ClickableNode::TouchClickHandler(shared::bind_observer(&ItemsPanel::onSellingLayerClick, this, autoObserver)));
    // Hidden means not selling, so the panel starts in normal mode.
    sellLayer->setVisible(false);
    addChild(sellLayer);

    dal::gBag->bagUpdateEvent.attach(shared::bind_observer(&ItemsPanel::onBagUpdate, this, autoObserver));
    dal::gBag->openCountEvent.attach(shared::bind_observer(&ItemsPanel::onBagOpenCountUpdate, this, autoObserver));
    // Draws the current bag once, as the events attached above report only later changes.
    onBagUpdate();
    return true;
}

// Collects the values that decide whether a cell needs redrawing. The character's level and rank
// are among them, so a change in either makes cells with items differ at the next update even if
// the items are the same. No item gives the default record.
ItemsPanel::ShownCell ItemsPanel::shownOf(const entities::ItemInfo* item) {
    if (!item) return {};
    const entities::ItemPropInfo* prop = item->toItemPropInfo();
    const entities::ItemEquipInfo* equip = item->toItemEquipInfo();
    return {item->uid, item->tpl, prop ? prop->count : 0u, equip ? equip->strengthLevel : 0u,
            dal::gCharacter->selfInfo.level, dal::gCharacter->selfInfo.rankLevel};
}

void ItemsPanel::onBagUpdate() {
    if (!refresh) return;
    for (std::uint32_t i = 0; i < dal::gBag->openCount; ++i) {
        ItemSlot* cell = findSlot(i);
        // Skipping missing cells also guards the arrays below, which hold 96 entries for 8 pages
        // of 12.
        if (!cell) continue;
        const entities::ItemInfo* item = dal::gBag->findItemByGrid(static_cast<std::uint16_t>(dal::Bag::FirstBagGrid + i));
        const ShownCell now = shownOf(itemsVisible ? item : nullptr);
        // An empty cell's record equals the initial one, so drawn is needed to tell a cell never
        // drawn from one already drawn empty.
        if (drawn[i] && shown[i] == now) continue;
        drawn[i] = true;
        shown[i] = now;
        if (itemsVisible && item) {
            cell->displayItem(*item, true);
            // The badge stands for the sell price, so an item arriving while selling gets one too.
            cell->setSelling(sellLayer->isVisible());
        } else {
            cell->displayEmpty();
        }
    }
}

void ItemsPanel::onBagOpenCountUpdate() {
    // The flag is cleared before the redraw, so locked cells can offer an unlock again even when
    // the redraw is on hold.
    unlockPending = false;
    onBagUpdate();
    toastKey("bag.unlock_row_success");
}

// Updates that arrive during a hold are dropped, and the single redraw on release catches up with
// them. Setting it to true when it already is does nothing more.
void ItemsPanel::setRefresh(bool on) {
    const bool wasHeld = !refresh;
    refresh = on;
    if (on && wasHeld) onBagUpdate();
}

ItemSlot* ItemsPanel::findSlot(std::uint32_t index) const { return slotPages.findSlot(index); }

ItemSlot* ItemsPanel::findSlotByTouch(engine::Touch* touch) const {
    return slotPages.findSlotByTouch(touch, "Classes/ui/bag/ItemsPanel");
}

// Only changes the badges; the mode is held by sellLayer, which callers switch first. Cells with
// grid 0 are skipped.
void ItemsPanel::setSelling(bool selling) {
    for (std::uint32_t i = 0; i < dal::gBag->openCount; ++i) {
        ItemSlot* cell = findSlot(i);
        if (cell && cell->grid != 0) cell->setSelling(selling);
    }
}

bool ItemsPanel::isSelling() const { return sellLayer->isVisible(); }

void ItemsPanel::turnToPage(int page, bool animated) { pageView->turnToPage(page, animated); }

void ItemsPanel::onPageChangeCallback(int page) { slotPages.getBar()->setCurrentPage(page); }

void ItemsPanel::onMenuClick(engine::Object* sender) {
    playClickSound();
    if (sender == tidyItem) {
        dal::gBag->tidy();
        return;
    }
    // Any sender other than the tidy button toggles selling. The layer flips first because the
    // next line reads the new state from it.
    sellLayer->setVisible(!sellLayer->isVisible());
    setSelling(sellLayer->isVisible());
}

void ItemsPanel::onPageViewClick(PageView*, engine::Touch* touch) {
    if (isSelling()) return;
    playClickSound();
    ItemSlot* cell = findSlotByTouch(touch);
    if (!cell) return;
    // Grid 0 is not looked up; such a cell counts as holding no item and may still offer an unlock
    // if locked.
    const entities::ItemInfo* item = cell->grid != 0 ? dal::gBag->findItemByGrid(cell->grid) : nullptr;
    if (item) {
        showItem(*cell, *item);
    } else if (cell->locked && !unlockPending) {
        offerUnlock();
    }
}

void ItemsPanel::showItem(ItemSlot& cell, const entities::ItemInfo& item) {
    TipInfo::show(cell.background, BagItemTip::create(item, false, true, nullptr), true, true);
}

std::uint32_t ItemsPanel::rowPrice() const { return unlockPrice(dal::gBag->openCount); }

void ItemsPanel::offerUnlock() {
    // The price comes from the virtual rowPrice, so a derived panel can charge differently through
    // the same dialog.
    offerDiamondPrice("bag.unlock_row_confirm", rowPrice(),
                      TipBox::StateHandler(shared::bind_observer(&ItemsPanel::confirmUnlockRow, this, autoObserver)));
}

void ItemsPanel::confirmUnlockRow(TipBoxState state) {
    // The pending flag is tested again here because an unlock may have been confirmed after this
    // dialog was opened.
    if (state != TIPBOX_STATE_CONFIRM || unlockPending) return;
    // Set before the request, so that a count event raised during the call would still leave the
    // flag cleared.
    unlockPending = true;
    dal::gBag->unlockRow(1);
}

// A touch outside the cells, or on one with grid 0, ends selling mode. A cell whose grid holds no
// item is ignored and the mode stays on.
void ItemsPanel::onSellingLayerClick(engine::Object*, engine::Touch* touch) {
    ItemSlot* cell = findSlotByTouch(touch);
    if (!cell || cell->grid == 0) {
        sellLayer->setVisible(false);
        setSelling(false);
        return;
    }
    if (!dal::gBag->findItemByGrid(cell->grid)) return;
    playClickSound();
    sellFromCell(*cell);
}

// The cell's grid must hold an item, which onSellingLayerClick checks first. Refusals come before
// any dialog: a hidden badge, then a gem in an open hole. A stack of two or more goes to
// SellWindow, and anything else to a confirmation for one piece.
void ItemsPanel::sellFromCell(const ItemSlot& cell) {
    const entities::ItemInfo* item = dal::gBag->findItemByGrid(cell.grid);
    if (!cell.sellingBadge->isVisible()) {
        toastKey("bag.can_not_sell");
        return;
    }
    const entities::ItemEquipInfo* equip = item->toItemEquipInfo();
    if (equip && hasGemInOpenHole(*equip)) {
        toastKey("bag.can_not_sell_imbedded");
        return;
    }
    const entities::ItemPropInfo* prop = item->toItemPropInfo();
    if (prop && prop->count > 1) {
        SellWindow::open(*item);
        return;
    }
    // The callback carries the item's uid, not its pointer, because the item may leave the bag
    // while the dialog is open.
    TipBox::confirm(TipBox::createSellConfirmTip(*item, 1),
                    TipBox::StateHandler(shared::bind_observer(&ItemsPanel::confirmSell, this,
                                                               autoObserver.observer(), item->uid)),
                    true, 0, false);
}

void ItemsPanel::confirmSell(TipBoxState state, std::uint64_t itemId) {
    // Looks the item up again, so confirming after it has gone sells nothing.
    if (state == TIPBOX_STATE_CONFIRM && dal::gBag->findItemByItemId(itemId)) dal::gBag->sell(itemId, 1);
}

}  // namespace ui::bag
