/*
 * Lets the player choose how many of one market item to buy and sends the purchase. The window
 * works on its own copy of the goods: the wheel gives the quantity, each change of it rewrites the
 * total, and confirm checks that total against the diamonds held before asking the market. The
 * confirm button stays disabled while a request is under way, and onBuyResult either closes the
 * window or enables the button for another try.
 */
#include "ui/market/BuyWindow.h"

#include <string>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "entities/ItemTpl.h"
#include "ui/ClickSound.h"
#include "ui/DiamondPrice.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"
#include "ui/Scale9Button.h"
#include "ui/ScrollLabel.h"
#include "ui/TipInfo.h"
#include "ui/TipText.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/ItemTip.h"
#include "ui/charge/ChargeWindow.h"

namespace ui::market {

namespace {

const engine::Rgb kCaptionColour{207, 157, 98};

engine::Label* leftLabel(const std::string& text, int size, const engine::Rgb& colour, float x, float y) {
    engine::Label* label = engine::Label::create(text, "HelveticaNeue", float(size));
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setColor(colour);
    label->setPosition(x, y);
    return label;
}

// Places the icon 5 to the right of the label's present right edge, so a label ending at 200 gets
// it at 205. The icon does not follow later text changes; whoever changes the text has to move it.
engine::Sprite* diamondAfter(engine::Label* label) {
    engine::Sprite* icon = FrameSprite::create("ui/common/icon_diamond_n.png");
    icon->setAnchorPoint(engine::Point(0, 0.5f));
    icon->setPosition(label->getBoundingBox().maxX() + 5, label->getPositionY());
    return icon;
}

void toast(const char* key) { TipText::show(GameUtils::getLocalizedString(key), 30, 1.8f, 0.6f); }

}  // namespace

BuyWindow* BuyWindow::open(const entities::MarketGoodsInfo* goods, unsigned short count) {
    return openWindow<BuyWindow>(goods, count);
}

BuyWindow* BuyWindow::create(const entities::MarketGoodsInfo* goods, unsigned short count) {
    auto* window = new BuyWindow();
    // On failure the window is not yet autoreleased, so it is deleted directly and the caller gets
    // null.
    if (!window->initWithGoodsInfo(goods, count)) {
        delete window;
        return nullptr;
    }
    window->autorelease();
    return window;
}

bool BuyWindow::initWithGoodsInfo(const entities::MarketGoodsInfo* record, unsigned short count) {
    // The later methods dereference goods.item without testing it again, so this check covers them
    // too.
    if (!record || !record->item) {
        engine::log("market buy window without goods");
        return false;
    }
    goods = *record;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_MARKET);
    engine::Node* panel = addBuyFrame(this, "ui/market/buy_title.png");
    if (!panel) return false;
    // The panel comes before the wheel, because layoutWheel ends by updating the total label and
    // icon that are made here.
    layoutPanel(panel);
    layoutWheel(count);
    layoutButtons();
    return true;
}

// Initialises the given window itself, so it must be called before anything else is added to that
// window; on a null result nothing has been added.
engine::Node* BuyWindow::addBuyFrame(BaseWindow* window, const char* titleFrame) {
    if (!window->initWithBackground(engine::Sprite::createWithFrameName("ui/common/tipwindow.png"), true, 32, 35)) return nullptr;
    engine::Sprite* title = FrameSprite::create(titleFrame);
    title->setPositionY(215);
    window->addChild(title);
    engine::Sprite* panel = FrameSprite::create("ui/common/buy_panel_bg.png");
    panel->setPositionY(85);
    window->addChild(panel);
    return panel;
}

bag::ItemSlot* BuyWindow::addItemSlot(engine::Node* panel, const entities::ItemTpl& tpl,
                                      const shared::function<void(engine::Object*)>& handler) {
    bag::ItemSlot* itemSlot = bag::ItemSlot::create();
    itemSlot->displayItem(tpl);
    itemSlot->setPosition(120, 110);
    itemSlot->setTouchPriority(kTouchPriority);
    itemSlot->setClickHandler(handler);
    panel->addChild(itemSlot);
    return itemSlot;
}

void BuyWindow::layoutPanel(engine::Node* panel) {
    // Slot clicks go to the same onMenuClick as the two buttons and are handled there as the
    // remaining case.
    slot = addItemSlot(panel, *goods.item, shared::bind(&BuyWindow::onMenuClick, this));
    panel->addChild(leftLabel(goods.item->name, 20, engine::Rgb{208, 184, 64}, 145, 108));
    engine::Label* totalCaption = leftLabel(GameUtils::getLocalizedString("market.buy_my_total"), 20, kCaptionColour, 145, 72);
    panel->addChild(totalCaption);
    // The price of one piece is only a first text; layoutWheel replaces it with the total for the
    // starting count.
    totalLabel = leftLabel(std::to_string(goods.price), 20, engine::Rgb{255, 255, 255}, totalCaption->getBoundingBox().maxX(), 72);
    panel->addChild(totalLabel);
    totalIcon = diamondAfter(totalLabel);
    panel->addChild(totalIcon);
    engine::Label* walletCaption = leftLabel(GameUtils::getLocalizedString("market.buy_my_diamond"), 20, kCaptionColour, 145, 35);
    panel->addChild(walletCaption);
    // Read once when the window is laid out; the quantity handler leaves it alone.
    walletLabel = leftLabel(std::to_string(diamondsHeld()), 20, engine::Rgb{255, 255, 255}, walletCaption->getBoundingBox().maxX(), 35);
    panel->addChild(walletLabel);
    panel->addChild(diamondAfter(walletLabel));
}

void BuyWindow::layoutWheel(unsigned short count) {
    const std::uint32_t tplid = goods.item->tplid;
    // Template 103 or 104 gets the preset counts and ignores buyLimit; any other template gets a
    // range bounded by it.
    wheel = tplid == kPresetTplA || tplid == kPresetTplB ? ScrollLabel::create(SCROLL_NUMBER_PRESET)
                                                         : ScrollLabel::create(SCROLL_NUMBER_RANGE, goods.buyLimit);
    wheel->setScale(0.8f);
    wheel->setPosition(-50, -85);
    addChild(wheel);
    wheel->setPublicNodePos(count);
    // Attached only after the starting position is set, so the direct call below is what brings
    // the total in line with that position.
    wheel->updateHandler = shared::bind(&BuyWindow::onUpdateNumber, this);
    onUpdateNumber();
}

void BuyWindow::layoutButtons() {
    // onMenuClick compares the sender with the stored pointers, so each button must be kept in its
    // member.
    const auto click = [this] { return shared::bind(&BuyWindow::onMenuClick, this); };
    confirmButton = Scale9Button::create(GameUtils::getLocalizedString("btn.confirm"), click(), SCALE9_BUTTON_NORMAL);
    confirmButton->setPosition(-120, -185);
    addChild(confirmButton);
    cancelButton = Scale9Button::create(GameUtils::getLocalizedString("btn.cancel"), click(), SCALE9_BUTTON_NORMAL);
    cancelButton->setPosition(120, -185);
    addChild(cancelButton);
}

// A wheel value of 0 or less counts as 1, so neither the total nor the request is ever for zero
// pieces.
unsigned BuyWindow::quantity() const {
    const int value = wheel->getValue();
    return value > 0 ? unsigned(value) : 1u;
}

// Widened before multiplying: 50,000,000 times 99 is 4,950,000,000, which would not fit in 32
// bits.
std::uint64_t BuyWindow::total() const { return std::uint64_t(goods.price) * quantity(); }

void BuyWindow::onUpdateNumber() {
    totalLabel->setText(std::to_string(total()));
    // Must follow setText, since the right edge moves with the number of digits, for example from
    // 99 to 100.
    totalIcon->setPositionX(totalLabel->getBoundingBox().maxX() + 5);
}

void BuyWindow::onMenuClick(engine::Object* sender) {
    playClickSound();
    if (sender == cancelButton) {
        closeWindow(false);
    } else if (sender == confirmButton) {
        // Too few diamonds leads to the charge offer; nothing is sent, and this window stays open
        // with confirm still enabled.
        if (!hasDiamonds(total())) {
            charge::ChargeWindow::offer();
            return;
        }
        // Disabled before the request goes out, so a second tap cannot send another purchase. If
        // buy returns false no request was sent, so the button is enabled again here; otherwise
        // onBuyResult does it.
        confirmButton->setEnabled(false);
        if (!dal::gMarket->buy(goods.item->tplid, quantity(), shared::bind_observer(&BuyWindow::onBuyResult, this, observer))) {
            toast("market.buy_not_sent");
            confirmButton->setEnabled(true);
        }
    } else {
        TipInfo::show(slot, bag::ItemTip::create(*goods.item), true, true);
    }
}

void BuyWindow::onBuyResult(dal::Market::RC_buy result) {
    switch (result) {
        case dal::Market::RC_BUY_OK:
            toast("market.buy_ok");
            closeWindow(false);
            // Returns past the line that enables the button, because the purchase is done and the
            // window is closing.
            return;
        case dal::Market::RC_BUY_OVER_LIMIT: toast("market.buy_exceed_limit"); break;
        case dal::Market::RC_BUY_NOT_EXIST: toast("market.buy_not_exist"); break;
        case dal::Market::RC_BUY_BAG_FULL: toast("market.buy_bag_full"); break;
        case dal::Market::RC_BUY_NO_ANSWER: toast("market.buy_no_answer"); break;
        // A result without its own message still reaches the line below, so the button does not
        // stay disabled.
        default: break;
    }
    confirmButton->setEnabled(true);
}

}  // namespace ui::market
