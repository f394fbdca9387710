/*
 * Builds a player's items from server packets and works out their recycle prices, scores and
 * workshop order. createFromPacket reads the common header, looks the template up through
 * gTemplate and picks the subclass, which then takes the rest of the packet. The later
 * calculations combine the template's numbers with the item's own state, so tpl must be set before
 * they run. Copies start in clone, which makes an object of the same class and fills it through
 * the virtual copyObject.
 */
#include "entities/ItemInfo.h"

#include <cmath>
#include <memory>

#include "client/PacketIn.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "entities/TemplateLoader.h"

namespace entities {

namespace {

constexpr uint32_t kGemSlotOpenEmpty = 0;
constexpr uint32_t kGemSlotClosed = 0xFFFFFFFF;
constexpr uint16_t kWornGrids = 20;

// Float to uint32 by truncation, saturating instead of overflowing on broken numbers.
uint32_t truncateToU32(float value) {
    // Written as a negated comparison so that NaN, for which every comparison is false, also ends
    // up as 0.
    if (!(value >= 0.0f)) {
        return 0;
    }
    // The bound is 2^32, which a float holds exactly; UINT32_MAX itself has no exact float value.
    if (value >= 4294967296.0f) {
        return UINT32_MAX;
    }
    return static_cast<uint32_t>(value);
}

// Gives null both for an unknown tplid and while no template store exists, so callers have one
// case to handle.
const ItemTpl* lookUpItem(uint32_t tplid) {
    return gTemplate == nullptr ? nullptr : gTemplate->findItemTpl(tplid);
}

// The two reserved values are sorted out first, since they are not tplids. A tplid that is unknown
// or names something other than a gemstone yields a closed slot, so a non-null gem is a gemstone
// template whenever this function made the slot.
GemSlotInfo readGemSlot(uint32_t value) {
    if (value == kGemSlotOpenEmpty) {
        return {true, nullptr};
    }
    if (value == kGemSlotClosed) {
        return {false, nullptr};
    }
    const ItemTpl* gem = lookUpItem(value);
    if (gem == nullptr) {
        return {false, nullptr};
    }
    if (gem->toItemPropGemstoneTpl() == nullptr) {
        engine::log("bad gem when gemTpl=%u", value);
        return {false, nullptr};
    }
    return {true, gem};
}

// Steps of 200 leave room for the item's needLevel, which equipSortIndex adds: as long as levels
// stay below 200, the type decides before the level does.
uint16_t equipTypeSortWeight(int32_t equipType) {
    switch (equipType) {
        case EQUIP_HEAD: return 1000;
        case EQUIP_NECKLACE: return 600;
        case EQUIP_CLOTH: return 800;
        case EQUIP_WEAPON: return 1200;
        case EQUIP_RING: return 400;
        case EQUIP_JEWELRY: return 200;
        default: return 0;
    }
}

}  // namespace

// ---- ItemInfo ----

void ItemInfo::copyObject(ItemInfo* target) const {
    target->uid = uid;
    target->grid = grid;
    target->bound = bound;
}

// Both the template's kind and the object's real class must agree; an item without a template is
// neither equipment nor prop.
ItemEquipInfo* ItemInfo::toItemEquipInfo() {
    return tpl != nullptr && tpl->kind == ITEM_KIND_EQUIP ? dynamic_cast<ItemEquipInfo*>(this) : nullptr;
}

const ItemEquipInfo* ItemInfo::toItemEquipInfo() const { return const_cast<ItemInfo*>(this)->toItemEquipInfo(); }

ItemPropInfo* ItemInfo::toItemPropInfo() {
    return tpl != nullptr && tpl->kind == ITEM_KIND_PROP ? dynamic_cast<ItemPropInfo*>(this) : nullptr;
}

const ItemPropInfo* ItemInfo::toItemPropInfo() const { return const_cast<ItemInfo*>(this)->toItemPropInfo(); }

// The conversions double as guards: they prove that tpl is set and of the right kind before the
// private helpers dereference it. An item that passes neither gets 0.
uint16_t ItemInfo::getWorkshopSortIndex() const {
    if (toItemEquipInfo() != nullptr) {
        return equipSortIndex();
    }
    return toItemPropInfo() != nullptr ? propSortIndex() : 0;
}

// Worn grids start 2000 higher, more than the largest type weight of 1200, so worn pieces come
// first unless levels differ by 800 or more. A level 30 weapon gets 4000 + 1200 + 30 = 5230 when
// worn and 3230 in the bag.
uint16_t ItemInfo::equipSortIndex() const {
    const ItemEquipTpl& equip = *tpl->toItemEquipTpl();
    const uint32_t base = grid < kWornGrids ? 4000 : 2000;
    return static_cast<uint16_t>(base + equipTypeSortWeight(equip.equipType) + equip.needLevel);
}

// Gems group by type in steps of 20, then by level: an unbound level 3 gem of type 2 gets 1 + 3 +
// 40 = 44. A token counts its param3 only when param1 is 1; any other prop is left with just the
// point for being unbound.
uint16_t ItemInfo::propSortIndex() const {
    const uint32_t unbound = bound ? 0 : 1;
    if (const ItemPropGemstoneTpl* gem = tpl->toItemPropGemstoneTpl()) {
        return static_cast<uint16_t>(unbound + gem->gemLevel + 20u * static_cast<uint32_t>(gem->gemType));
    }
    const ItemPropTokenTpl* token = tpl->toItemPropTokenTpl();
    if (token != nullptr && token->param1 == 1) {
        return static_cast<uint16_t>(unbound + token->param3);
    }
    return static_cast<uint16_t>(unbound);
}

ItemInfo* ItemInfo::createFromPacket(client::PacketIn& packet) {
    // These reads must keep the wire order, and all five happen before any check can return.
    const uint16_t grid = packet.ReadUShort();
    const uint64_t uid = packet.Read<uint64_t>();
    const uint32_t tplid = packet.ReadUInt();
    const bool bound = packet.ReadBoolean();
    const uint8_t kind = packet.ReadByte();
    const ItemTpl* tpl = lookUpItem(tplid);
    if (tpl == nullptr) {
        engine::log("can not find item tpl when tplid=%u", tplid);
        return nullptr;
    }
    std::unique_ptr<ItemInfo> item;
    // Both kinds have to match, because readFromPacket goes through equipTpl(), which dereferences
    // the result of a conversion that is null for other kinds.
    if (kind == ITEM_KIND_EQUIP && tpl->kind == ITEM_KIND_EQUIP) {
        auto equip = std::make_unique<ItemEquipInfo>();
        // Set ahead of the common fields below, since readFromPacket asks the template for the
        // equipType to know the layout.
        equip->tpl = tpl;
        equip->readFromPacket(packet);
        item = std::move(equip);
    } else if (kind == ITEM_KIND_PROP && tpl->kind == ITEM_KIND_PROP) {
        auto prop = std::make_unique<ItemPropInfo>();
        prop->count = packet.ReadUShort();
        item = std::move(prop);
    } else {
        engine::log("item kind %u does not match tpl kind %d when tplid=%u", kind, tpl->kind, tplid);
        return nullptr;
    }
    item->tpl = tpl;
    item->uid = uid;
    item->grid = grid;
    item->bound = bound;
    return item.release();
}

// ---- ItemEquipInfo ----

void ItemEquipInfo::readFromPacket(client::PacketIn& packet) {
    // A medal carries only its remaining seconds, with no strength, attributes or gem slots, so
    // reading on would consume bytes of whatever follows. For other equipment the lists are
    // appended to, not cleared, so this expects a fresh object.
    if (equipTpl().equipType == EQUIP_MEDAL) {
        const uint32_t seconds = packet.ReadUInt();
        // A permanent medal keeps its marker instead of becoming a date far ahead.
        expireTime = seconds == kPermanentMedal ? kPermanentMedal : engine::Clock::nowSeconds() + seconds;
        return;
    }
    strengthLevel = packet.ReadByte();
    const uint16_t attributeCount = packet.ReadUShort();
    for (uint16_t i = 0; i < attributeCount; ++i) {
        const uint16_t type = packet.ReadUShort();
        const uint32_t value = packet.ReadUInt();
        // Read as unsigned and cast back, so negative bonuses survive: 0xFFFFFFFF becomes -1.
        attributes.push_back({type, static_cast<int32_t>(value)});
    }
    const uint16_t slotCount = packet.ReadUShort();
    for (uint16_t i = 0; i < slotCount; ++i) {
        gemSlots.push_back(readGemSlot(packet.ReadUInt()));
    }
}

// Cost of the single step to the given level, growing by a factor of 1.42 per level. needLevel is
// rounded down to tens, and below 10 it counts as 1 so the product does not vanish. With needLevel
// 37, quality 2 and level 1: 1.42 * 30 * 2 + 500 = 585.2, giving 585.
uint32_t ItemEquipInfo::calculateStrengthCost(const ItemEquipTpl& tpl, uint16_t level) {
    uint16_t n = static_cast<uint16_t>(tpl.needLevel / 10 * 10);
    if (n == 0) {
        n = 1;
    }
    return truncateToU32(powf(1.42f, static_cast<float>(level)) * static_cast<float>(n) *
                             static_cast<float>(tpl.quality) +
                         500.0f);
}

// Adds half of what all strength steps so far cost to the template's price. With a price of 100
// and one step of 585, that is 100 + 292.5, cut to 392.
uint32_t ItemEquipInfo::calculateRecyclePrice() const {
    const ItemEquipTpl& equip = equipTpl();
    if (equip.recyclePrice == -1) {
        return 0;
    }
    uint64_t strengthCosts = 0;
    // The counter is wider than strengthLevel, so the loop still ends at level 255.
    for (uint16_t level = 1; level <= strengthLevel; ++level) {
        strengthCosts += calculateStrengthCost(equip, level);
    }
    return truncateToU32(static_cast<float>(equip.recyclePrice) + static_cast<float>(strengthCosts) * 0.5f);
}

// The caller owns the result. tpl is assigned here because copyObject does not touch it.
ItemInfo* ItemEquipInfo::clone() const {
    auto* copy = new ItemEquipInfo();
    copy->tpl = tpl;
    copyObject(copy);
    return copy;
}

void ItemEquipInfo::copyObject(ItemInfo* target) const {
    ItemInfo::copyObject(target);
    // A target of another class receives just the common fields.
    auto* equip = dynamic_cast<ItemEquipInfo*>(target);
    if (equip != nullptr) {
        equip->attributes = attributes;
        equip->strengthLevel = strengthLevel;
        equip->gemSlots = gemSlots;
    }
}

// Strength adds a tenth of the value plus 5 per level, before the type's weight applies. Value 100
// at strength 3 gains 3 * (10 + 5) = 45, so v is 145 and an armor attribute scores 8 * 145 = 1160.
// Unlisted types score 0.
int ItemEquipInfo::calculateScore(AttributeType type, int value, int strength) const {
    const auto x = static_cast<int64_t>(static_cast<double>(strength) * (static_cast<double>(value) * 0.1 + 5.0));
    const int64_t v = value + x;
    switch (type) {
        case ATTRIBUTE_STRENGTH:
        case ATTRIBUTE_INTELLENCT: return static_cast<int>(5 * v);
        case ATTRIBUTE_ARMOR: return static_cast<int>(8 * v);
        case ATTRIBUTE_PHYSIQUE: return static_cast<int>(4 * v);
        case ATTRIBUTE_HP: return static_cast<int>(v / 5);
        case ATTRIBUTE_COMMAND:
        case ATTRIBUTE_CRIT:
        case ATTRIBUTE_BLOCK:
        case ATTRIBUTE_ATTACK_PHYSIC:
        case ATTRIBUTE_DEFENCE_PHYSIC:
        case ATTRIBUTE_ATTACK_MAGIC:
        case ATTRIBUTE_DEFENCE_MAGIC:
        case ATTRIBUTE_ARMY_LEAD: return static_cast<int>(v);
        default: return 0;
    }
}

int ItemEquipInfo::calculateScore(PropGemstoneType type, int value) const {
    switch (type) {
        case PROP_GEMSTONE_HP: return value / 5;
        case PROP_GEMSTONE_ATTACK_PHYSIC:
        case PROP_GEMSTONE_DEFENCE_PHYSIC:
        case PROP_GEMSTONE_ATTACK_MAGIC:
        case PROP_GEMSTONE_DEFEINCE_MAGIC:
        case PROP_GEMSTONE_CRIT:
        case PROP_GEMSTONE_COMMAND:
        case PROP_GEMSTONE_BLOCK: return value;
        default: return 0;
    }
}

uint32_t ItemEquipInfo::getScore() const {
    int64_t score = 0;
    for (const ItemAttribute& attribute : equipTpl().attributes) {
        score += calculateScore(static_cast<AttributeType>(attribute.type), attribute.value, strengthLevel);
    }
    for (const ItemAttribute& attribute : attributes) {
        // Strength 0 here: strengthening raises the template's attributes but not the item's own.
        score += calculateScore(static_cast<AttributeType>(attribute.type), attribute.value, 0);
    }
    return static_cast<uint32_t>(score);
}

// The stamp's percentage scales each gem's value, which is cut to a whole number before scoring.
// With upgrade 50, a gem value of 101 becomes 151, and an HP gem then scores 151 / 5 = 30. An
// unknown stamp level means no bonus, and empty slots are skipped.
uint32_t ItemEquipInfo::getGemScore(uint16_t stampLevel) const {
    if (equipTpl().equipType == EQUIP_MEDAL) {
        return 0;
    }
    const StampTpl* stamp = gTemplate == nullptr ? nullptr : gTemplate->getStampTplByLel(stampLevel);
    const float multiplier = stamp == nullptr ? 1.0f : static_cast<float>(stamp->upgrade + 100) / 100.0f;
    int64_t score = 0;
    for (const GemSlotInfo& slot : gemSlots) {
        const ItemPropGemstoneTpl* gem = slot.gem == nullptr ? nullptr : slot.gem->toItemPropGemstoneTpl();
        if (gem != nullptr) {
            const auto value = static_cast<int>(static_cast<float>(gem->gemValue) * multiplier);
            score += calculateScore(static_cast<PropGemstoneType>(gem->gemType), value);
        }
    }
    return static_cast<uint32_t>(score);
}

// ---- ItemPropInfo ----

uint32_t ItemPropInfo::calculateRecyclePrice() const {
    return calculateSingleRecyclePrice() * count;
}

uint32_t ItemPropInfo::calculateSingleRecyclePrice() const {
    // The -1 marker must be caught before the cast, which would turn it into 4294967295.
    return tpl->recyclePrice == -1 ? 0 : static_cast<uint32_t>(tpl->recyclePrice);
}

ItemInfo* ItemPropInfo::clone() const {
    auto* copy = new ItemPropInfo();
    copy->tpl = tpl;
    copyObject(copy);
    return copy;
}

void ItemPropInfo::copyObject(ItemInfo* target) const {
    ItemInfo::copyObject(target);
    auto* prop = dynamic_cast<ItemPropInfo*>(target);
    if (prop != nullptr) {
        prop->count = count;
    }
}

}  // namespace entities
