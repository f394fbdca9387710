/*
 * Builds a cell that takes its size from the background sprite and places its content from the
 * lower left corner. A known prize adds an item slot in the middle and a badge that its flag shows
 * or hides. showSlotTip is static and works from the sender alone, so other cells can use it as a
 * click handler.
 */
#include "ui/magicalegg/Item.h"

#include "engine/Sprite.h"
#include "entities/ItemTpl.h"
#include "entities/MagicalEggPrize.h"
#include "shared/function.h"
#include "ui/SpriteLoad.h"
#include "ui/TipInfo.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/ItemTip.h"

namespace ui::magicalegg {

Item* Item::create(const entities::MagicalEggPrize* prize) {
    auto* item = new Item();
    if (!item->initWithPrize(prize)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

Item::~Item() = default;

bool Item::initWithPrize(const entities::MagicalEggPrize* prize) {
    if (!engine::Layer::init()) return false;
    engine::Sprite* background = fixedSprite("ui/common/item_empty.png");
    const engine::Size size = background->getContentSize();
    setContentSize(size);
    background->setPosition(engine::Point(size.width / 2, size.height / 2));
    addChild(background);
    // An empty cell is a success, not a failure; its badge stays null, which callers of getBadge
    // have to expect.
    if (!prize || !prize->tpl) return true;
    bag::ItemSlot* slot = bag::ItemSlot::create();
    slot->displayItem(*prize->tpl);
    slot->setTouchPriority(-128);
    slot->setStandard(true);
    slot->setSwallowsTouches(false);
    slot->setClickHandler(bag::ItemSlot::Handler(shared::bind(&Item::showSlotTip)));
    slot->setPosition(background->getPosition());
    addChild(slot);
    badge = fixedSprite("ui/magicalegg/new.png");
    // Anchored by its top left corner, to sit in the cell's own.
    badge->setAnchorPoint(engine::Point(0, 1));
    badge->setPosition(engine::Point(0, size.height));
    badge->setVisible(prize->flag);
    addChild(badge);
    return true;
}

void Item::showSlotTip(engine::Object* sender) {
    auto* slot = dynamic_cast<bag::ItemSlot*>(sender);
    if (!slot) return;
    if (bag::ItemTip* tip = bag::ItemTip::create(slot->tplid)) TipInfo::show(slot->background, tip, false, true);
}

}  // namespace ui::magicalegg
