/*
 * Builds one fixed-size cell around its own origin: background, name, count and slot, placed by
 * offsets from that centre. Texts and slot are filled once, during init. Clicks on the slot go to
 * the tip handler that Item provides.
 */
#include "ui/magicalegg/GoodsItem.h"

#include "GameUtils.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "entities/ItemTpl.h"
#include "shared/function.h"
#include "ui/SpriteLoad.h"
#include "ui/bag/ItemSlot.h"
#include "ui/magicalegg/Item.h"

namespace ui::magicalegg {

namespace {

const engine::Size kCellSize(268, 105);

}  // namespace

GoodsItem* GoodsItem::create(const entities::ItemTpl& tpl, std::uint32_t count) {
    auto* item = new GoodsItem();
    if (!item->initWithItem(tpl, count)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

GoodsItem::~GoodsItem() = default;

bool GoodsItem::initWithItem(const entities::ItemTpl& tpl, std::uint32_t count) {
    if (!engine::Layer::init()) return false;
    setContentSize(kCellSize);
    // The page's grid places each item by its centre, so the item draws around its origin.
    const engine::Point centre(0, 0);
    engine::NineSlice* cell = engine::NineSlice::createWithFrameName("ui/common/item_cell_n.png");
    // Without the frame an empty nine-slice stands in, so the lines below have a node to size and
    // place.
    if (!cell) cell = engine::NineSlice::create();
    cell->setContentSize(kCellSize);
    cell->setPosition(centre);
    addChild(cell);
    nameLabel = leftLabel(tpl.name, "HelveticaNeue", 17, engine::Rgb{250, 124, 0});
    nameLabel->setPosition(engine::Point(centre.x - 22, centre.y + 30));
    addChild(nameLabel);
    // The letter string gives one type per format argument, here u for the count.
    countLabel = leftLabel(GameUtils::formatLocalized("x%u", "u", count), "HelveticaNeue", 20, engine::Rgb{255, 255, 255});
    countLabel->setPosition(engine::Point(centre.x - 22, centre.y));
    addChild(countLabel);
    slot = bag::ItemSlot::create();
    slot->displayItem(tpl);
    slot->setTouchPriority(-128);
    slot->setStandard(true);
    // Touches pass on, so a drag that begins on a slot can still reach the page view.
    slot->setSwallowsTouches(false);
    slot->setClickHandler(bag::ItemSlot::Handler(shared::bind(&Item::showSlotTip)));
    slot->setPosition(engine::Point(centre.x - 33, centre.y));
    addChild(slot, 10);
    return true;
}

}  // namespace ui::magicalegg
