/*
 * Supplies the bag side of the guild warehouse: its art, its cell limit and the tip that moves an
 * item into the storehouse. A tap leads to showItem, whose tip calls putIn with the item's id.
 * putIn takes the target grid from the storehouse panel's capacity and search.
 */
#include "ui/guild/warehouse/BagItemsPanel.h"

#include <algorithm>

#include "dal/Bag.h"
#include "engine/Sprite.h"
#include "entities/ItemInfo.h"
#include "ui/TipInfo.h"
#include "ui/bag/ItemSlot.h"
#include "ui/guild/GuildUtils.h"
#include "ui/guild/warehouse/ItemsPanel.h"
#include "ui/guild/warehouse/WorehouseTip.h"

namespace ui::guild {

BagItemsPanel* BagItemsPanel::create() { return engine::createAutoreleased<BagItemsPanel>(); }

bool BagItemsPanel::init() {
    return initWithArt({"ui/guild/bg_items.png", "ui/guild/sell_n.png", "ui/guild/sell_p.png", "ui/guild/tidy_n.png",
                        "ui/guild/tidy_p.png"});
}

// Reads dal::gBag unchecked, so the bag must exist. An open count of 120 gives 96, one of 40 stays
// 40.
std::uint16_t BagItemsPanel::openCount() { return std::min<std::uint16_t>(dal::gBag->openCount, kMaxOpen); }

void BagItemsPanel::showItem(bag::ItemSlot& cell, const entities::ItemInfo& item) {
    WorehouseTip* tip = WorehouseTip::create(item, false, shared::bind_observer(&BagItemsPanel::putIn, this, tipObserver));
    if (tip) TipInfo::show(cell.background, tip, true, true);
}

void BagItemsPanel::putIn(std::uint64_t itemId) {
    // Looked up again by id, because the item may have moved or gone while the tip was open.
    const entities::ItemInfo* item = dal::gBag->findItemByItemId(itemId);
    if (!item) return;
    const std::uint16_t free = guild::ItemsPanel::firstFreeGrid(dal::Bag::StoreHouseFirstGrid, guild::ItemsPanel::capacity());
    // Zero can mean failure because storehouse grids start at 200. A capacity of 0 leaves nothing
    // to search and also ends here.
    if (free == 0) {
        GuildUtils::toast("guild.upgrade.warehouse.full");
        return;
    }
    // The target grid is empty, so the swap amounts to a move.
    dal::gBag->gridSwap(item->grid, free);
}

}  // namespace ui::guild
