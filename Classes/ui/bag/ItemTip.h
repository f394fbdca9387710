/*
 * Describes one item in a text panel that is itself a scene node. The public factories start from
 * a template, an item with an optional owner, or a template id, while createWith and initWithItem
 * take item, template and owner together, so one set of arguments covers all three. The add and
 * display methods are private, whereas the static line builders need no panel and can be used on
 * their own.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/Node.h"
#include "engine/Types.h"
#include "entities/ItemTpl.h"

namespace entities {
// Forward declarations are enough for these because this header names them only through pointers
// and references.
class ItemInfo;
class PlayerPublicInfo;
struct GemSlotInfo;
struct StampTpl;
}  // namespace entities

namespace ui {
class LayoutBox;
}

namespace ui::bag {

// The text panel describing an item: a template, an own item or another player's.
class ItemTip : public engine::Node {
public:
    static ItemTip* create(const entities::ItemTpl& tpl);
    // A null owner means the item is the player's own.
    static ItemTip* create(const entities::ItemInfo& item, const entities::PlayerPublicInfo* owner);
    // Null when no template has that id.
    static ItemTip* create(uint32_t tplid);

    // Virtual, so a derived panel can change how it is set up. Item is a pointer because a panel
    // made from a template alone has none to pass.
    virtual bool initWithItem(const entities::ItemInfo* item, const entities::ItemTpl* tpl,
                              const entities::PlayerPublicInfo* owner);
    uint32_t getEquipSuitCount(const entities::SuitTpl& suit) const;

    static engine::Node* createDividerLine(float width);
    static engine::Node* createAttributeLine(const entities::ItemAttribute& attribute, uint8_t strength);
    static engine::Node* createAttributeBonusLine(unsigned pieces, uint32_t type, int32_t value);
    // The slot must exist, being a reference, while the stamp is a pointer and can be null.
    static engine::Node* createGemLine(const entities::GemSlotInfo& slot, const entities::StampTpl* stamp);

    const entities::PlayerPublicInfo* owner = nullptr;
    const entities::ItemTpl* itemTpl = nullptr;
    const entities::ItemInfo* item = nullptr;
    LayoutBox* content = nullptr;

private:
    static ItemTip* createWith(const entities::ItemInfo* item, const entities::ItemTpl* tpl,
                               const entities::PlayerPublicInfo* owner);
    void displayWithEquip();
    void displayWithProp();
    void addNameLines(const entities::ItemEquipTpl& tpl);
    void addProfessionRow(const entities::ItemEquipTpl& tpl);
    void addLevelRow(int needLevel);
    void addGemLines(const entities::ItemEquipTpl& tpl);
    void addRandomLines(const entities::ItemEquipTpl& tpl);
    void addSuitLines(const entities::SuitTpl& suit);
    void addScoreLine();
    void addValidityLine(const entities::ItemEquipTpl& tpl);
    void addPriceLine();
    void addLeft(engine::Node* line);
    void addCentred(engine::Node* line);
    void finishContent();
    uint16_t stampLevel() const;
};

}  // namespace ui::bag
