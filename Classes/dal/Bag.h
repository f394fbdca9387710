#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "dal/ComponentBase.h"
#include "entities/Enums.h"
#include "shared/Event.h"

namespace client {
class PacketIn;
}

namespace entities {
class ItemEquipInfo;
class ItemInfo;
struct SuitTpl;
}  // namespace entities

namespace dal {

// The items the character owns, by grid: 0-19 worn, 20-199 the bag, 200-255 the guild storehouse.
// Tells the screens what each update changed and proposes better equipment (the equipment tip).
class Bag : public ComponentBase {
public:
    static constexpr int GridCount = 350;
    static constexpr int WornGridCount = 20;
    static constexpr int FirstBagGrid = 20;
    static constexpr int LastBagGrid = 199;
    static constexpr int StoreHouseFirstGrid = 200;
    static constexpr int StoreHouseLastGrid = 255;
    static constexpr std::uint16_t DefaultOpenCount = 30;
    static constexpr std::size_t ShownItemsKept = 10;

    Bag();
    ~Bag() override;
    bool init() override;

    void unlockRow(std::uint16_t rows);
    void gridSplit(std::uint16_t grid, std::uint16_t count);
    // Also puts on and takes off equipment.
    void gridSwap(std::uint16_t from, std::uint16_t to);
    void sell(std::uint64_t itemId, std::uint16_t count);
    void tidy();
    void use(std::uint64_t itemId, std::uint16_t count);
    // Only for an item of the table.
    void showItem(std::uint64_t itemId);
    // Another player's item.
    void fetchShowItem(std::uint64_t itemId);

    entities::ItemInfo* findItemByItemId(std::uint64_t itemId) const;
    entities::ItemInfo* findItemByTplid(std::uint32_t tplid) const;
    entities::ItemEquipInfo* findEquipAtEquipPosition(entities::EquipPositionType position) const;
    entities::ItemInfo* findItemByGrid(std::uint16_t grid) const;
    std::vector<const entities::ItemEquipInfo*> getEquipList() const;
    // The worn grid an item would go to, 0 for none.
    std::uint16_t getPutOnPosition(const entities::ItemInfo& item) const;
    // Worn and bag grids; a prop counts its stack.
    std::uint32_t getBagItemCountByTplId(std::uint32_t tplid) const;
    std::uint32_t getEquipSuitCount(const entities::SuitTpl& suit) const;
    // The worn grid a new item is worth going to, 0 for no tip; remembers the item when not 0.
    std::uint16_t checkEquipTip(const entities::ItemInfo* item);
    void clearStoreHouseGrids();
    bool checkCanInBag(std::uint32_t tplid, bool bound, std::uint16_t count) const;

    shared::Event<void()> equipTipEvent;
    shared::Event<void()> bagUpdateEvent;
    shared::Event<void()> bagUpdateLateEvent;
    shared::Event<void()> openCountEvent;
    shared::Event<void()> openCountLateEvent;
    shared::Event<void(entities::ItemInfo*)> showItemEvent;
    shared::Event<void(entities::ItemInfo*)> newItemEvent;

    bool loaded = false;
    std::uint16_t openCount = DefaultOpenCount;
    std::array<entities::ItemInfo*, GridCount> grids{};
    std::deque<entities::ItemInfo*> shownItems;
    bool characterReady = false;
    std::uint64_t tipItemId = 0;
    bool equipTipAccepted = false;

private:
    void handleBagUpdate(client::PacketIn& packet);
    void handleBagUpdateOpenCount(client::PacketIn& packet);
    void handleBagShowItem(client::PacketIn& packet);
    void handleBagFetchShowItem(client::PacketIn& packet);
    void onCharacterReady();

    // Stores the items of a reply 50; false when one could not be read.
    // The items of an update until the end or the first unknown one; false at an unknown one.
    static bool readItems(client::PacketIn& packet, std::vector<std::unique_ptr<entities::ItemInfo>>& items);
    void clearGrids(const std::vector<std::uint16_t>& cleared, bool& equipmentChanged);
    void putItem(entities::ItemInfo* item, bool& equipmentChanged);
    void deleteGrid(int grid);
    const entities::ItemEquipInfo* wornEquip(int grid) const;
    // Grid a or b of a pair (rings, jewelry) for an item of that score, 0 when neither is worth it.
    std::uint16_t pairTip(int a, int b, std::uint32_t score) const;
};

extern Bag* gBag;

}  // namespace dal
