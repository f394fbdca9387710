#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tinyxml2 {
class XMLElement;
}

namespace entities {

struct SuitTpl;

// One attribute bonus.
struct ItemAttribute {
    uint32_t type = 0;  // an AttributeType
    int32_t value = 0;
};

class ItemEquipTpl;
class ItemPropTpl;
class ItemPropGemstoneTpl;
class ItemPropBoxTpl;
class ItemPropTokenTpl;
class ItemPropCardTpl;
class ItemPropSpecialTpl;
class ItemPropSeedTpl;

// What an item is, from "tpl/item.xml"; owned by the template store.
class ItemTpl {
public:
    virtual ~ItemTpl() = default;

    uint32_t tplid = 0;
    int32_t kind = 0;  // 1 equipment, 2 prop
    int32_t quality = 0;
    int32_t recyclePrice = 0;  // -1: cannot be recycled or sold
    std::string name;
    std::string icon;  // with ".png"
    std::string description;

    const ItemEquipTpl* toItemEquipTpl() const;
    const ItemPropTpl* toItemPropTpl() const;
    const ItemPropGemstoneTpl* toItemPropGemstoneTpl() const;
    const ItemPropBoxTpl* toItemPropBoxTpl() const;
    const ItemPropTokenTpl* toItemPropTokenTpl() const;
    const ItemPropCardTpl* toItemPropCardTpl() const;
    const ItemPropSpecialTpl* toItemPropSpecialTpl() const;
    const ItemPropSeedTpl* toItemPropSeedTpl() const;

    // Reads the attributes common to every item element.
    void readCommon(const tinyxml2::XMLElement& item);

private:
    const ItemPropTpl* propOfType(int32_t propType) const;
};

class ItemEquipTpl : public ItemTpl {
public:
    uint32_t needProfession = 0;  // bits: 1 warrior, 2 mage, 4 archer
    uint16_t needLevel = 0;
    int32_t equipType = 0;  // an EquipType; 7 medal
    uint8_t maxStrength = 0;
    std::vector<ItemAttribute> attributes;
    const SuitTpl* suit = nullptr;
    int32_t param1 = 0;
    int32_t param2 = 0;
    std::string param3;  // for a weapon: the folder of its animation frames
};

class ItemPropTpl : public ItemTpl {
public:
    int32_t propType = 0;  // 1 gemstone, 2 box, 3 token, 4 card, 5 special, 6 seed
    uint16_t maxStack = 0;

    virtual int getNeedLevel() const { return 1; }

    // A prop template of the given type with its parameters read, or null for an unknown type.
    static ItemPropTpl* create(const tinyxml2::XMLElement& prop);

private:
    virtual void readParams(const tinyxml2::XMLElement&) {}
};

class ItemPropGemstoneTpl : public ItemPropTpl {
public:
    int32_t gemType = 0;  // a PropGemstoneType
    uint16_t gemLevel = 0;
    int32_t gemValue = 0;

private:
    void readParams(const tinyxml2::XMLElement& prop) override;
};

class ItemPropBoxTpl : public ItemPropTpl {
public:
    uint16_t needLevel = 0;
    int getNeedLevel() const override { return needLevel; }

private:
    void readParams(const tinyxml2::XMLElement& prop) override;
};

class ItemPropTokenTpl : public ItemPropTpl {
public:
    int32_t param1 = 0;  // 1: param3 orders the token in the workshop
    int32_t param2 = 0;
    uint16_t param3 = 0;

private:
    void readParams(const tinyxml2::XMLElement& prop) override;
};

class ItemPropCardTpl : public ItemPropTpl {
public:
    int32_t param1 = 0;
    uint16_t needLevel = 0;
    uint32_t param3 = 0;
    int getNeedLevel() const override { return needLevel; }

private:
    void readParams(const tinyxml2::XMLElement& prop) override;
};

class ItemPropSpecialTpl : public ItemPropTpl {};
class ItemPropSeedTpl : public ItemPropTpl {};

// A set of items that gives bonuses when several pieces are worn.
struct SuitTpl {
    uint32_t id = 0;
    std::string name;
    std::vector<uint32_t> members;
    std::vector<ItemAttribute> bonus2;  // each bonus list holds at most one entry
    std::vector<ItemAttribute> bonus3;
    std::vector<ItemAttribute> bonus4;
};

struct ItemAttributeStatTpl {
    int32_t type = 0;
    uint16_t value = 0;
    int8_t star = 0;
    int32_t section = 0;  // an AttributeSectionType
};

}  // namespace entities
