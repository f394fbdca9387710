/*
 * Keeps the table of the character's items in step with the server and answers questions about it.
 * Requests only send; the table changes when an update arrives, which is read in full, put into
 * the grids, compared with the state before it, and only then followed by the grid clears and the
 * general update events. The grids own their items, so a pointer obtained from a finder or an
 * event is good only until its grid is replaced or cleared. Items shown by other players live in a
 * separate short queue with the same kind of ownership.
 */
#include "dal/Bag.h"

#include <algorithm>
#include <memory>
#include <set>
#include <unordered_map>

#include "GameUtils.h"
#include "client/PacketIn.h"
#include "dal/Character.h"
#include "dal/FrontServer.h"
#include "dal/Novice.h"
#include "dal/Request.h"
#include "engine/Log.h"
#include "entities/ItemInfo.h"
#include "entities/ItemTpl.h"
#include "entities/TemplateLoader.h"
#include "shared/function.h"
#include "ui/TipText.h"

namespace dal {

Bag* gBag = nullptr;

namespace {

enum Opcode : std::uint16_t {
    SC_BAG_UPDATE = 50,
    SC_BAG_OPEN_COUNT = 51,
    CS_UNLOCK_ROW = 52,
    CS_GRID_SPLIT = 53,
    CS_GRID_SWAP = 54,
    CS_SELL = 55,
    CS_TIDY = 56,
    CS_USE = 57,
    CS_SHOW_ITEM = 58,
    SC_SHOW_ITEM_RESULT = 59,
    CS_FETCH_SHOW_ITEM = 60,
    SC_FETCH_SHOW_ITEM = 61,
};

// The equipment tip is for beginners only, once the forced tutorial is over.
constexpr std::uint16_t TipLevelMax = 29;
constexpr std::uint32_t TipStepMin = 22;

// The stack of a prop, 1 for anything else.
std::uint32_t stackCount(const entities::ItemInfo& item) {
    const entities::ItemPropInfo* prop = item.toItemPropInfo();
    return prop ? prop->count : 1;
}

}  // namespace

Bag::Bag() { gBag = this; }

Bag::~Bag() {
    for (entities::ItemInfo*& item : grids) {
        delete item;
        item = nullptr;
    }
    for (entities::ItemInfo* item : shownItems) delete item;
    shownItems.clear();
    gBag = nullptr;
}

// gCharacter must already exist here, because its login event is attached to directly.
bool Bag::init() {
    FrontServer* session = FrontServer::getInstance();
    session->registerHandler(SC_BAG_UPDATE, shared::bind(&Bag::handleBagUpdate, this));
    session->registerHandler(SC_BAG_OPEN_COUNT, shared::bind(&Bag::handleBagUpdateOpenCount, this));
    session->registerHandler(SC_SHOW_ITEM_RESULT, shared::bind(&Bag::handleBagShowItem, this));
    session->registerHandler(SC_FETCH_SHOW_ITEM, shared::bind(&Bag::handleBagFetchShowItem, this));
    gCharacter->loginReadyEvent.attach(shared::bind(&Bag::onCharacterReady, this));
    return true;
}

void Bag::onCharacterReady() { characterReady = true; }

// Like the other requests below, this leaves the table as it is; the result shows when the server
// sends an update.
void Bag::unlockRow(std::uint16_t rows) { sendRequest(CS_UNLOCK_ROW, rows); }

void Bag::gridSplit(std::uint16_t grid, std::uint16_t count) { sendRequest(CS_GRID_SPLIT, grid, count); }

void Bag::gridSwap(std::uint16_t from, std::uint16_t to) { sendRequest(CS_GRID_SWAP, from, to); }

void Bag::sell(std::uint64_t itemId, std::uint16_t count) { sendRequest(CS_SELL, itemId, count); }

void Bag::tidy() { sendRequest(CS_TIDY); }

void Bag::use(std::uint64_t itemId, std::uint16_t count) { sendRequest(CS_USE, itemId, count); }

void Bag::showItem(std::uint64_t itemId) {
    // An id that is in no grid is dropped without a message.
    if (findItemByItemId(itemId)) sendRequest(CS_SHOW_ITEM, itemId);
}

void Bag::fetchShowItem(std::uint64_t itemId) { sendRequest(CS_FETCH_SHOW_ITEM, itemId); }

void Bag::handleBagUpdate(client::PacketIn& packet) {
    std::vector<std::unique_ptr<entities::ItemInfo>> items;
    const bool whole = readItems(packet, items);
    // The list of cleared grids follows the items in the packet, so it can be read only when every
    // item was readable.
    const std::vector<std::uint16_t> cleared = whole ? packet.ReadList<std::uint16_t>() : std::vector<std::uint16_t>{};

    // Stack sizes are noted by item id before putItem deletes the old objects. Using the id rather
    // than the grid means that an item which merely moved does not count as new.
    std::unordered_map<std::uint64_t, std::uint32_t> before;
    for (const entities::ItemInfo* item : grids)
        if (item) before.emplace(item->uid, stackCount(*item));
    bool equipmentChanged = false;
    for (auto& item : items) putItem(item.release(), equipmentChanged);
    // The first update fills the table and announces nothing, so the items held at login are not
    // reported as new.
    if (loaded) {
        for (entities::ItemInfo* item : grids) {
            if (!item) continue;
            auto held = before.find(item->uid);
            if (held == before.end()) {
                newItemEvent.trigger(item);
                if (checkEquipTip(item) != 0) equipTipEvent.trigger();
            } else if (item->toItemPropInfo() && stackCount(*item) > held->second) {
                newItemEvent.trigger(item);
            }
        }
    }
    if (whole) {
        clearGrids(cleared, equipmentChanged);
    } else {
        // An item's length depends on its template, so nothing after an unknown one can be found.
        engine::log("bag update: the grid clears after the bad item are lost");
    }
    // Done after the puts and clears, because the list holds bare pointers into the grids and a
    // later delete would leave them dangling.
    if (equipmentChanged) gCharacter->selfInfo.storeEquipList(getEquipList());
    bagUpdateEvent.trigger();
    // Comes second so that its subscribers run after those of bagUpdateEvent have finished.
    bagUpdateLateEvent.trigger();
    // Set last, so subscribers called during the first update still see false.
    loaded = true;
}

// On a bad item the ones already read stay in the list, and the caller still stores them.
bool Bag::readItems(client::PacketIn& packet, std::vector<std::unique_ptr<entities::ItemInfo>>& items) {
    const std::uint16_t count = packet.ReadUShort();
    for (std::uint16_t i = 0; i < count; ++i) {
        std::unique_ptr<entities::ItemInfo> item(entities::ItemInfo::createFromPacket(packet));
        if (!item) {
            engine::log("bad item info when bag update");
            return false;
        }
        items.push_back(std::move(item));
    }
    return true;
}

// Takes ownership of the item: it ends up in its grid, replacing and deleting the former occupant,
// or is deleted here when its grid is outside the table.
void Bag::putItem(entities::ItemInfo* item, bool& equipmentChanged) {
    if (item->grid >= GridCount) {
        engine::log("bad item pos, too big");
        delete item;
        return;
    }
    delete grids[item->grid];
    grids[item->grid] = item;
    if (item->grid < WornGridCount) equipmentChanged = true;
}

// The flag is only ever raised, so a change already noted by putItem survives. Clearing an empty
// worn grid does not raise it.
void Bag::clearGrids(const std::vector<std::uint16_t>& cleared, bool& equipmentChanged) {
    for (const std::uint16_t grid : cleared) {
        if (grid >= GridCount || !grids[grid]) continue;
        deleteGrid(grid);
        if (grid < WornGridCount) equipmentChanged = true;
    }
}

void Bag::deleteGrid(int grid) {
    delete grids[grid];
    grids[grid] = nullptr;
}

void Bag::handleBagUpdateOpenCount(client::PacketIn& packet) {
    openCount = packet.ReadUShort();
    openCountEvent.trigger();
    openCountLateEvent.trigger();
}

void Bag::handleBagShowItem(client::PacketIn& packet) {
    // Only result 0 shows the tip; other results are passed over silently.
    if (packet.ReadByte() != 0) return;
    ui::TipText::showStandard(GameUtils::getLocalizedString("friend_show_item"));
}

void Bag::handleBagFetchShowItem(client::PacketIn& packet) {
    entities::ItemInfo* item = entities::ItemInfo::createFromPacket(packet);
    if (!item) return;
    shownItems.push_back(item);
    // The new item is at the back and the trimming below deletes from the front, so it outlives
    // this call. Subscribers must not hold the pointer for long: ten further arrivals delete it.
    showItemEvent.trigger(item);
    while (shownItems.size() > ShownItemsKept) {
        delete shownItems.front();
        shownItems.pop_front();
    }
}

entities::ItemInfo* Bag::findItemByItemId(std::uint64_t itemId) const {
    auto found = std::find_if(grids.begin(), grids.end(), [&](auto* item) { return item && item->uid == itemId; });
    return found == grids.end() ? nullptr : *found;
}

// Searches upward from grid 0, so a worn item is found before one in the bag, and a bag item
// before one in the storehouse.
entities::ItemInfo* Bag::findItemByTplid(std::uint32_t tplid) const {
    auto found =
        std::find_if(grids.begin(), grids.end(), [&](auto* item) { return item && item->tpl->tplid == tplid; });
    return found == grids.end() ? nullptr : *found;
}

entities::ItemEquipInfo* Bag::findEquipAtEquipPosition(entities::EquipPositionType position) const {
    // The position is capped before it is narrowed to 16 bits. Without the cap 65537 would turn
    // into grid 1; with it the value becomes 350, which findItemByGrid answers with null.
    entities::ItemInfo* item = findItemByGrid(static_cast<std::uint16_t>(std::min<std::uint32_t>(position, GridCount)));
    return item ? item->toItemEquipInfo() : nullptr;
}

entities::ItemInfo* Bag::findItemByGrid(std::uint16_t grid) const { return grid < GridCount ? grids[grid] : nullptr; }

// The grid is not range-checked, so callers must pass a valid one. The result is null for an empty
// grid and for an item that is not equipment.
const entities::ItemEquipInfo* Bag::wornEquip(int grid) const { return grids[grid] ? grids[grid]->toItemEquipInfo() : nullptr; }

std::vector<const entities::ItemEquipInfo*> Bag::getEquipList() const {
    std::vector<const entities::ItemEquipInfo*> worn;
    for (int grid = 0; grid < WornGridCount; ++grid)
        if (const entities::ItemEquipInfo* equip = wornEquip(grid)) worn.push_back(equip);
    return worn;
}

std::uint16_t Bag::getPutOnPosition(const entities::ItemInfo& item) const {
    const entities::ItemEquipInfo* equip = item.toItemEquipInfo();
    if (!equip) return 0;
    switch (equip->equipTpl().equipType) {
        case entities::EQUIP_HEAD:
        case entities::EQUIP_NECKLACE:
        case entities::EQUIP_CLOTH:
        // For these four types the number of the type is also the number of the worn grid.
        case entities::EQUIP_WEAPON: return static_cast<std::uint16_t>(equip->equipTpl().equipType);
        // The second grid is the answer whenever the first is taken, even if both are; comparing
        // scores is left to pairTip.
        case entities::EQUIP_RING: return wornEquip(entities::EQUIP_POSITION_RING_1) ? 6 : 5;
        case entities::EQUIP_JEWELRY: return wornEquip(entities::EQUIP_POSITION_JEWELRY_1) ? 8 : 7;
        case entities::EQUIP_MEDAL: return entities::EQUIP_POSITION_MEDAL;
        default: return 0;
    }
}

std::uint32_t Bag::getBagItemCountByTplId(std::uint32_t tplid) const {
    std::uint32_t total = 0;
    for (int grid = 0; grid <= LastBagGrid; ++grid)
        if (grids[grid] && grids[grid]->tpl->tplid == tplid) total += stackCount(*grids[grid]);
    return total;
}

std::uint32_t Bag::getEquipSuitCount(const entities::SuitTpl& suit) const {
    // A set, so two worn copies of the same member count once towards the suit.
    std::set<std::uint32_t> worn;
    for (const entities::ItemEquipInfo* equip : getEquipList()) {
        const std::uint32_t tplid = equip->tpl->tplid;
        if (std::find(suit.members.begin(), suit.members.end(), tplid) != suit.members.end()) worn.insert(tplid);
    }
    return static_cast<std::uint32_t>(worn.size());
}

std::uint16_t Bag::checkEquipTip(const entities::ItemInfo* item) {
    const entities::ItemEquipInfo* equip = item ? item->toItemEquipInfo() : nullptr;
    // An item that already sits in a worn grid gets no tip.
    if (!characterReady || !gCharacter || !gNovice || !equip || equip->grid < WornGridCount) return 0;
    const entities::PlayerPublicInfo& self = gCharacter->selfInfo;
    const entities::ItemEquipTpl& tpl = equip->equipTpl();
    // Level 29 and step 22 still pass, level 30 or step 21 do not. needProfession is a bit mask: 6
    // accepts a profession value of 2 (6 & 2 = 2) and refuses 1 (6 & 1 = 0).
    if (self.level > TipLevelMax || gNovice->step < TipStepMin || tpl.needLevel > self.level ||
        (tpl.needProfession & static_cast<std::uint32_t>(self.profession)) == 0)
        return 0;
    const std::uint32_t score = equip->getScore();
    std::uint16_t target = 0;
    switch (tpl.equipType) {
        case entities::EQUIP_HEAD:
        case entities::EQUIP_NECKLACE:
        case entities::EQUIP_CLOTH:
        case entities::EQUIP_WEAPON:
        case entities::EQUIP_MEDAL: {
            const std::uint16_t grid = getPutOnPosition(*equip);
            const entities::ItemEquipInfo* worn = wornEquip(grid);
            // An equal score gives no tip; the new item has to be strictly better than the worn
            // one.
            target = worn && worn->getScore() >= score ? 0 : grid;
            break;
        }
        case entities::EQUIP_RING: target = pairTip(entities::EQUIP_POSITION_RING_1, entities::EQUIP_POSITION_RING_2, score); break;
        case entities::EQUIP_JEWELRY:
            target = pairTip(entities::EQUIP_POSITION_JEWELRY_1, entities::EQUIP_POSITION_JEWELRY_2, score);
            break;
        default: break;
    }
    // equipTipEvent carries no argument, so the item is remembered here before the caller triggers
    // it. A result of 0 leaves the earlier id in place.
    if (target != 0) tipItemId = equip->uid;
    return target;
}

// An empty grid goes before a replacement: with a filled and b empty the answer is b, even if the
// score beats the item in a.
std::uint16_t Bag::pairTip(int a, int b, std::uint32_t score) const {
    const entities::ItemEquipInfo* first = wornEquip(a);
    const entities::ItemEquipInfo* second = wornEquip(b);
    if (!first) return static_cast<std::uint16_t>(a);
    if (!second) return static_cast<std::uint16_t>(b);
    if (first->getScore() < score) return static_cast<std::uint16_t>(a);
    return second->getScore() < score ? static_cast<std::uint16_t>(b) : 0;
}

// Triggers no event, so screens showing these grids are not told by this call.
void Bag::clearStoreHouseGrids() {
    for (int grid = StoreHouseFirstGrid; grid <= StoreHouseLastGrid; ++grid) deleteGrid(grid);
}

bool Bag::checkCanInBag(std::uint32_t tplid, bool bound, std::uint16_t count) const {
    // An open count beyond the bag must not reach the storehouse or past the table.
    const int last = std::min(FirstBagGrid + openCount - 1, LastBagGrid);
    // With the default open count of 30 this covers grids 20 to 49; with 0 the loop does not run
    // and the answer is false.
    for (int grid = FirstBagGrid; grid <= last; ++grid) {
        const entities::ItemInfo* item = grids[grid];
        if (!item) return true;
        const entities::ItemPropInfo* prop = item->toItemPropInfo();
        // One stack must take the whole count, since it is not spread over several. With a limit
        // of 100, a stack of 95 takes 5 more but not 6.
        if (prop && item->tpl->tplid == tplid && item->bound == bound &&
            item->tpl->toItemPropTpl()->maxStack >= prop->count + count)
            return true;
    }
    return false;
}

}  // namespace dal
