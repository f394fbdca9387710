/*
 * Asks how many items of one stack to sell and shows what they bring. initWithGoodsInfo() copies
 * the uid and the single price, and the wheel's update handler, onSelectionChange(), rewrites the
 * total. Confirming leads from onMenuClick() to sell(), directly for low qualities and through a
 * confirmation tip for the others. Since the window keeps no item pointer, the later steps look
 * the item up in the bag by its uid.
 */
#include "ui/bag/SellWindow.h"

#include "GameUtils.h"
#include "dal/Bag.h"
#include "dal/Character.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Log.h"
#include "entities/ItemInfo.h"
#include "entities/ItemTpl.h"
#include "ui/ClickSound.h"
#include "ui/OpenWindow.h"
#include "ui/Scale9Button.h"
#include "ui/ScrollLabel.h"
#include "ui/TipBox.h"
#include "ui/TipInfo.h"
#include "ui/bag/BagArt.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/ItemTip.h"
#include "ui/bag/StackWindowParts.h"

namespace ui::bag {

namespace {

const engine::Rgb NameColour{208, 184, 64};
const engine::Rgb CaptionColour{207, 157, 98};
constexpr float CaptionX = 145;
constexpr float IconGap = 5;
// Qualities 0 and 1 sell without a question; from 2 upwards a confirmation tip comes first.
constexpr int HighestQuietQuality = 1;

engine::Label* addLabel(engine::Node* parent, const std::string& text, const engine::Rgb& colour,
                        const engine::Point& at) {
    engine::Label* label = engine::Label::create(text, "HelveticaNeue", 20);
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setColor(colour);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

// Takes the node's x as its left edge, so it fits only nodes anchored at x 0, as addLabel() makes
// them.
engine::Point rightOf(const engine::Node* node, float gap) {
    return engine::Point(node->getPositionX() + node->getContentSize().width + gap, node->getPositionY());
}

// A caption, the amount after it and the gold icon after the amount; the icon is returned.
engine::Sprite* addGoldRow(engine::Node* parent, const char* key, float y, engine::Label*& amount) {
    engine::Label* caption = addLabel(parent, GameUtils::getLocalizedString(key), CaptionColour, {CaptionX, y});
    amount = addLabel(parent, "", CaptionColour, rightOf(caption, 0));
    engine::Sprite* gold = bagSprite("ui/common/icon_gold_n.png");
    gold->setAnchorPoint(engine::Point(0, 0.5f));
    // The icon has no position yet; placeAfter() sets it once the amount has its text.
    parent->addChild(gold);
    return gold;
}

void placeAfter(engine::Sprite* icon, engine::Label* amount, const std::string& text) {
    // The text goes first, because the icon's place depends on the new width: at x 200 with a
    // width of 50 the icon lands at 200 + 50 + 5 = 255.
    amount->setText(text);
    icon->setPosition(rightOf(amount, IconGap));
}

}  // namespace

void SellWindow::open(const entities::ItemInfo& item) { openWindow<SellWindow>(&SellWindow::initWithGoodsInfo, item); }

SellWindow::~SellWindow() = default;

bool SellWindow::initWithGoodsInfo(const entities::ItemInfo& item) {
    const entities::ItemPropInfo* prop = item.toItemPropInfo();
    if (prop && prop->count == 0) {
        engine::log("%s window: item %llu has an empty stack", "sell", static_cast<unsigned long long>(item.uid));
        return false;
    }
    // The frame comes last in this test, so nothing is built for an item without a template or
    // prop data.
    if (!item.tpl || !prop || !initStackFrame(*this, "ui/bag/sell_title.png", 215)) return false;
    itemUid = item.uid;
    singlePrice = item.calculateSingleRecyclePrice();
    engine::Sprite* panel = bagSprite("ui/bag/panel_bg.png");
    panel->setPositionY(85);
    addChild(panel);
    slot = ItemSlot::create();
    slot->displayItem(*item.tpl);
    slot->setPosition(120, 110);
    slot->setTouchPriority(-128);
    slot->setClickHandler(ItemSlot::Handler(shared::bind_observer(&SellWindow::onSlotClick, this, autoObserver)));
    panel->addChild(slot);
    addLabel(panel, item.tpl->name, NameColour, {CaptionX, 108});
    totalGold = addGoldRow(panel, "bag.sell_my_total", 72, totalLabel);
    engine::Label* goldLabel = nullptr;
    engine::Sprite* ownedGold = addGoldRow(panel, "bag.sell_my_gold", 35, goldLabel);
    placeAfter(ownedGold, goldLabel, unsignedText(dal::gCharacter->wallet.gold));
    wheel = addCountWheel(*this, prop->count, -85);
    wheel->updateHandler = shared::function<void()>(shared::bind_observer(&SellWindow::onSelectionChange, this, autoObserver));
    wheel->setPublicNodePos(prop->count);
    // Fills the total at once, without relying on the wheel to report its starting value. The
    // wheel, the total label and its icon must all exist by now.
    onSelectionChange();
    confirmButton = addFootButton(*this, "btn.confirm", -120,
                                  ClickableNode::Handler(shared::bind_observer(&SellWindow::onMenuClick, this, autoObserver)));
    cancelButton = addFootButton(*this, "btn.cancel", 120,
                                 ClickableNode::Handler(shared::bind_observer(&SellWindow::onMenuClick, this, autoObserver)));
    return true;
}

std::uint64_t SellWindow::getTotal() const {
    // A negative wheel value counts as 0. Widening before the multiplication keeps the product in
    // 64 bits: 60000 items at 100000 each give 6000000000, more than 32 bits hold.
    return static_cast<std::uint64_t>(wheel->getValue() < 0 ? 0 : wheel->getValue()) * singlePrice;
}

void SellWindow::onSelectionChange() { placeAfter(totalGold, totalLabel, unsignedText(getTotal())); }

void SellWindow::onSlotClick(engine::Object*) {
    if (const entities::ItemInfo* item = dal::gBag->findItemByItemId(itemUid)) {
        TipInfo::show(slot->background, ItemTip::create(*item, nullptr), true, true);
    }
}

void SellWindow::onMenuClick(engine::Object* sender) {
    playClickSound();
    if (sender != confirmButton) {
        closeWindow(false);
        return;
    }
    const entities::ItemInfo* item = dal::gBag->findItemByItemId(itemUid);
    const auto count = static_cast<std::uint16_t>(wheel->getValue());
    // A missing item takes this branch too; sell() then finds nothing, sends nothing and just
    // closes the window.
    if (!item || !item->tpl || item->tpl->quality <= HighestQuietQuality) {
        sell(count);
        return;
    }
    // The count is bound now, so the count handed to the tip is also the count sold, even if the
    // wheel moves later.
    TipBox::confirm(TipBox::createSellConfirmTip(*item, count),
                    TipBox::StateHandler(shared::bind_observer(&SellWindow::confirmSell, this, autoObserver.observer(),
                                                               count)),
                    true, 0, false);
}

void SellWindow::confirmSell(TipBoxState state, std::uint16_t count) {
    // Any other state leaves this window open with its selection.
    if (state == TIPBOX_STATE_CONFIRM) sell(count);
}

void SellWindow::sell(std::uint16_t count) {
    // Looked up again because the item may have left the bag while the confirmation tip was open.
    if (dal::gBag->findItemByItemId(itemUid)) dal::gBag->sell(itemUid, count);
    closeWindow(false);
}

}  // namespace ui::bag
