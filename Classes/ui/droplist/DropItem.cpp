/*
 * Builds one row of a reward list and answers a tap on its item. init lays out the background,
 * slot and label once, sized from the background art, and has to run before setItemTpl, which
 * writes into that slot and label. setItemTpl replaces both contents, so a recycled row can be
 * filled again. onSlotClick then works from the template id the slot holds.
 */
#include "ui/droplist/DropItem.h"

#include <string>
#include <vector>

#include "GameUtils.h"
#include "engine/Sprite.h"
#include "entities/ItemTpl.h"
#include "ui/ClickSound.h"
#include "ui/ColorLabel.h"
#include "ui/TipInfo.h"
#include "ui/bag/BagArt.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/ItemTip.h"

namespace ui::droplist {

namespace {

constexpr float NameWidth = 150;
constexpr float NameSize = 18;
const engine::Rgb White{255, 255, 255};

// Quality 1 and those outside the coloured range read white.
engine::Rgb nameColour(int quality) {
    // The range is checked before the cast, so a quality of 7 gives White and never becomes an
    // enum value.
    return quality >= 2 && quality <= 5 ? GameUtils::getColorByQuality(static_cast<entities::ItemQualityType>(quality))
                                        : White;
}

}  // namespace

DropItem* DropItem::create() { return engine::createAutoreleased<DropItem>(); }

DropItem::~DropItem() = default;

bool DropItem::init() {
    if (!engine::TableCell::init()) return false;
    engine::Sprite* background = bag::bagSprite("ui/droplist/item_bg.png");
    background->setAnchorPoint(engine::Point(0, 0));
    addChild(background);
    const engine::Size size = background->getContentSize();
    setContentSize(size);
    slot = bag::ItemSlot::create();
    slot->setPosition(size.width / 2 - 42, size.height / 2 + 38);
    slot->setTouchPriority(-128);
    slot->setStandard(true);
    // The slot leaves its touches to other handlers too, so a drag that starts on an item can
    // still reach the list.
    slot->setSwallowsTouches(false);
    slot->setClickHandler(bag::ItemSlot::Handler(shared::bind(&DropItem::onSlotClick, this)));
    addChild(slot);
    nameLabel = ColorLabel::create();
    nameLabel->setAnchorPoint(engine::Point(0, 0));
    nameLabel->setPosition(size.width / 2 - 30, size.height / 2 + 20);
    addChild(nameLabel);
    return true;
}

// A count of 5 adds " X 5" in white after the name.
void DropItem::setItemTpl(const entities::ItemTpl& tpl, std::uint32_t count) {
    slot->displayItem(tpl);
    nameLabel->setString({LabelInfo{tpl.name, nameColour(tpl.quality)}, LabelInfo{" X " + std::to_string(count), White}},
                         NameWidth, NameSize, "HelveticaNeue");
}

void DropItem::onSlotClick(engine::Object*) {
    // A slot with id 0 has no item to describe; the tap then only makes its sound.
    if (slot->tplid != 0) {
        if (bag::ItemTip* tip = bag::ItemTip::create(slot->tplid)) TipInfo::show(slot->background, tip, true, true);
    }
    playClickSound();
}

}  // namespace ui::droplist
