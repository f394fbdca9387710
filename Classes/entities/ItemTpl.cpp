/*
 * Fills item templates from XML and converts a general template to its concrete class. The
 * conversions trust two tags, kind and propType, instead of run-time type information, so the tags
 * must always match the class that was really allocated. For props, ItemPropTpl::create sets both
 * tags together with the allocation and then lets the virtual readParams interpret the generic
 * param1 to param3 for that class.
 */
#include "entities/ItemTpl.h"

#include "entities/XmlRead.h"

namespace entities {

namespace {
// Numbered from 1 in the order of the file's prop_type values; inserting an entry in the middle
// would shift the later ones.
enum : int32_t { PROP_GEMSTONE = 1, PROP_BOX, PROP_TOKEN, PROP_CARD, PROP_SPECIAL, PROP_SEED };
}

void ItemTpl::readCommon(const tinyxml2::XMLElement& item) {
    tplid = xml::u32(item, "tplid");
    name = xml::text(item, "name");
    icon = xml::text(item, "icon") + ".png";
    description = xml::text(item, "description");
    quality = xml::i32(item, "quality");
    recyclePrice = xml::i32(item, "recycle_price");
}

// An unchecked cast: kind alone vouches for the class.
const ItemEquipTpl* ItemTpl::toItemEquipTpl() const {
    return kind == 1 ? static_cast<const ItemEquipTpl*>(this) : nullptr;
}

const ItemPropTpl* ItemTpl::toItemPropTpl() const {
    return kind == 2 ? static_cast<const ItemPropTpl*>(this) : nullptr;
}

// Tests kind before propType, as only props have the latter. The null it returns stays null
// through the callers' static_cast.
const ItemPropTpl* ItemTpl::propOfType(int32_t propType) const {
    const ItemPropTpl* prop = toItemPropTpl();
    return prop != nullptr && prop->propType == propType ? prop : nullptr;
}

const ItemPropGemstoneTpl* ItemTpl::toItemPropGemstoneTpl() const {
    return static_cast<const ItemPropGemstoneTpl*>(propOfType(PROP_GEMSTONE));
}
const ItemPropBoxTpl* ItemTpl::toItemPropBoxTpl() const {
    return static_cast<const ItemPropBoxTpl*>(propOfType(PROP_BOX));
}
const ItemPropTokenTpl* ItemTpl::toItemPropTokenTpl() const {
    return static_cast<const ItemPropTokenTpl*>(propOfType(PROP_TOKEN));
}
const ItemPropCardTpl* ItemTpl::toItemPropCardTpl() const {
    return static_cast<const ItemPropCardTpl*>(propOfType(PROP_CARD));
}
const ItemPropSpecialTpl* ItemTpl::toItemPropSpecialTpl() const {
    return static_cast<const ItemPropSpecialTpl*>(propOfType(PROP_SPECIAL));
}
const ItemPropSeedTpl* ItemTpl::toItemPropSeedTpl() const {
    return static_cast<const ItemPropSeedTpl*>(propOfType(PROP_SEED));
}

// The caller owns the new template. An unknown type returns before anything is allocated. The
// common attributes are not read here; readCommon does that.
ItemPropTpl* ItemPropTpl::create(const tinyxml2::XMLElement& prop) {
    ItemPropTpl* tpl = nullptr;
    const int32_t propType = xml::i32(prop, "prop_type");
    switch (propType) {
        case PROP_GEMSTONE: tpl = new ItemPropGemstoneTpl; break;
        case PROP_BOX: tpl = new ItemPropBoxTpl; break;
        case PROP_TOKEN: tpl = new ItemPropTokenTpl; break;
        case PROP_CARD: tpl = new ItemPropCardTpl; break;
        case PROP_SPECIAL: tpl = new ItemPropSpecialTpl; break;
        case PROP_SEED: tpl = new ItemPropSeedTpl; break;
        default: return nullptr;
    }
    tpl->kind = 2;
    tpl->propType = propType;
    tpl->maxStack = xml::u16(prop, "max_stack");
    // Special and seed props have no override, so for them this does nothing.
    tpl->readParams(prop);
    return tpl;
}

void ItemPropGemstoneTpl::readParams(const tinyxml2::XMLElement& prop) {
    gemType = xml::i32(prop, "param1");
    gemLevel = xml::u16(prop, "param2");
    gemValue = xml::i32(prop, "param3");
}

void ItemPropBoxTpl::readParams(const tinyxml2::XMLElement& prop) { needLevel = xml::u16(prop, "param2"); }

// ItemInfo::propSortIndex relies on param1 and param3 to place tokens.
void ItemPropTokenTpl::readParams(const tinyxml2::XMLElement& prop) {
    param1 = xml::i32(prop, "param1");
    param2 = xml::i32(prop, "param2");
    param3 = xml::u16(prop, "param3");
}

void ItemPropCardTpl::readParams(const tinyxml2::XMLElement& prop) {
    param1 = xml::i32(prop, "param1");
    needLevel = xml::u16(prop, "param2");
    param3 = xml::u32(prop, "param3");
}

}  // namespace entities
