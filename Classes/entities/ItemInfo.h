#pragma once

#include <cstdint>
#include <vector>

#include "entities/Enums.h"
#include "entities/ItemTpl.h"

namespace client {
class PacketIn;
}

namespace entities {

class ItemEquipInfo;
class ItemPropInfo;

// One gem hole of an equipment: 0 = open and empty, 0xFFFFFFFF = not yet opened, otherwise the
// tplid of the gemstone it holds.
struct GemSlotInfo {
    bool open = false;
    const ItemTpl* gem = nullptr;
};

// An item a player owns, read from a server packet.
class ItemInfo {
public:
    virtual ~ItemInfo() = default;

    uint64_t uid = 0;
    uint16_t grid = 0;  // bag slot; in a player's equipment list grid 4 is the weapon
    bool bound = false;
    const ItemTpl* tpl = nullptr;

    virtual uint32_t calculateRecyclePrice() const = 0;
    virtual ItemInfo* clone() const = 0;
    virtual uint32_t calculateSingleRecyclePrice() const { return calculateRecyclePrice(); }
    virtual void copyObject(ItemInfo* target) const;

    ItemEquipInfo* toItemEquipInfo();
    const ItemEquipInfo* toItemEquipInfo() const;
    ItemPropInfo* toItemPropInfo();
    const ItemPropInfo* toItemPropInfo() const;

    // Higher sorts first in the workshop lists.
    uint16_t getWorkshopSortIndex() const;

    // One item in the wire format; a new instance owned by the caller, or null when its template
    // is unknown or its kind disagrees with the template (the rest of the item is then unread).
    static ItemInfo* createFromPacket(client::PacketIn& packet);

private:
    uint16_t equipSortIndex() const;
    uint16_t propSortIndex() const;
};

class ItemEquipInfo : public ItemInfo {
public:
    std::vector<ItemAttribute> attributes;  // the server's own, on top of the template's
    uint8_t strengthLevel = 0;
    std::vector<GemSlotInfo> gemSlots;
    int64_t expireTime = 0;  // a medal's expiry, seconds since the epoch; 0 otherwise
    static constexpr int64_t kPermanentMedal = 0xFFFFFFFF;  // expiry of a medal that never expires

    const ItemEquipTpl& equipTpl() const { return *tpl->toItemEquipTpl(); }

    static uint32_t calculateStrengthCost(const ItemEquipTpl& tpl, uint16_t level);
    uint32_t calculateRecyclePrice() const override;
    ItemInfo* clone() const override;
    void copyObject(ItemInfo* target) const override;

    uint32_t getScore() const;
    int calculateScore(AttributeType type, int value, int strength) const;
    int calculateScore(PropGemstoneType type, int value) const;
    uint32_t getGemScore(uint16_t stampLevel) const;

    void readFromPacket(client::PacketIn& packet);
};

class ItemPropInfo : public ItemInfo {
public:
    uint16_t count = 0;

    uint32_t calculateRecyclePrice() const override;
    uint32_t calculateSingleRecyclePrice() const override;
    ItemInfo* clone() const override;
    void copyObject(ItemInfo* target) const override;
};

}  // namespace entities
