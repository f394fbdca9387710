/*
 * Shows one reward as an item slot with a name and an amount beside it. initCell builds the empty
 * parts, setItemData fills them from the item template, and a click on the slot opens a tip for
 * the stored item id.
 */
#include "ui/quest/RewardItemCell.h"

#include "engine/Label.h"
#include "entities/ItemTpl.h"
#include "entities/TemplateLoader.h"
#include "ui/TipInfo.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/ItemTip.h"

namespace ui::quest {

namespace {
// The x at which both labels' left edges are placed once they have text.
constexpr float kLabelLeft = 50;
}

RewardItemCell* RewardItemCell::createRewardItemCell() { return engine::createAutoreleased<RewardItemCell>(); }

bool RewardItemCell::initCell() {
    if (!engine::Node::init()) return false;
    nameLabel = engine::Label::create("", "HelveticaNeue", 18, engine::Size(0, 0), engine::TextHAlignment::Left,
                                      engine::TextVAlignment::Top);
    nameLabel->setPosition(60, 15);
    addChild(nameLabel);
    amountLabel = engine::Label::create("", "HelveticaNeue", 18, engine::Size(0, 0), engine::TextHAlignment::Left,
                                        engine::TextVAlignment::Center);
    amountLabel->setPosition(60, -15);
    addChild(amountLabel);
    slot = bag::ItemSlot::create();
    slot->setPosition(30, 30);
    slot->setTouchPriority(-128);
    slot->setClickHandler(shared::bind(&RewardItemCell::clickIcon, this));
    addChild(slot);
    return true;
}

// An id without a template leaves the slot and labels as they were, though itemId already holds
// the new id.
void RewardItemCell::setItemData(std::uint32_t tplid, std::uint32_t amount) {
    itemId = tplid;
    const entities::ItemTpl* tpl = entities::TemplateLoader::getInstance()->findItemTpl(tplid);
    if (!tpl) return;
    slot->displayItem(*tpl);
    nameLabel->setText(tpl->name);
    amountLabel->setText(std::to_string(amount));
    // Runs after the texts are set, as it needs their widths. Adding width times anchor keeps the
    // left edge at 50: a label 80 wide with anchor 0.5 is placed at 50 + 40 = 90.
    for (engine::Label* label : {nameLabel, amountLabel})
        label->setPositionX(kLabelLeft + label->getContentSize().width * label->getAnchorPoint().x);
}

// The tip is attached to the slot; if none can be created for the item, the click does nothing.
void RewardItemCell::clickIcon(engine::Object*) {
    if (bag::ItemTip* tip = bag::ItemTip::create(itemId)) TipInfo::show(slot, tip, false, true);
}

}  // namespace ui::quest
