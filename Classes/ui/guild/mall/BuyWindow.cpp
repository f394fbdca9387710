/*
 * Runs the purchase dialog for one goods row: choose a quantity on a wheel, watch the total price,
 * then confirm or cancel. initWithItem copies the row and builds the panel, wheel and buttons,
 * after which wheel changes reach onUpdateNumber. The slot and both buttons share onMenuClick, and
 * confirm sends the request through dal::gGuild. The answer comes back to onBuyResult, which is
 * subscribed in onEnter and released in onExit.
 */
#include "ui/guild/mall/BuyWindow.h"

#include <iterator>
#include <string>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Guild.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "entities/ItemTpl.h"
#include "ui/ClickSound.h"
#include "ui/OpenWindow.h"
#include "ui/Scale9Button.h"
#include "ui/ScrollLabel.h"
#include "ui/TipInfo.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/ItemTip.h"
#include "ui/guild/GuildUtils.h"
#include "ui/market/BuyWindow.h"

namespace ui::guild {

namespace {

// The anchor is the middle of the left edge, so x is where the text starts and a neighbour can be
// placed from this label's maxX.
engine::Label* leftLabel(engine::Node* parent, const std::string& text, const engine::Rgb& colour, float x, float y) {
    engine::Label* label = engine::Label::create(text, "HelveticaNeue", 18);
    label->setColor(colour);
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPosition(x, y);
    parent->addChild(label);
    return label;
}

// A missing own record counts as a balance of 0, so anything with a price is out of reach.
std::uint32_t ownContribution() {
    const entities::GuildMember* own = GuildUtils::ownMember();
    return own ? own->contribution : 0;
}

}  // namespace

BuyWindow* BuyWindow::open(const entities::GuildMarketTpl* row) {
    return openWindow<BuyWindow>(&BuyWindow::initWithItem, row);
}

bool BuyWindow::initWithItem(const entities::GuildMarketTpl* row) {
    // This guard covers the copy below and the later uses of goods.item, which is dereferenced
    // without another check.
    if (!row || !row->item) {
        engine::log("assertion failed: rank buywindow item is null (Classes/ui/guild/mall/BuyWindow initWithItem)");
        return false;
    }
    goods = *row;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    engine::Node* panel = market::BuyWindow::addBuyFrame(this, "ui/guild/buy_title.png");
    if (!panel) return false;
    // Must run before onUpdateNumber, which uses totalLabel and unitLabel without a null check.
    layoutPanel(panel);
    wheel = ScrollLabel::create(SCROLL_NUMBER_RANGE);
    wheel->setScale(0.8f);
    wheel->setPosition(-50, -85);
    addChild(wheel);
    wheel->updateHandler = shared::bind(&BuyWindow::onUpdateNumber, this);
    layoutButtons();
    // Fills in the first total, since layoutPanel leaves that label empty.
    onUpdateNumber();
    return true;
}

void BuyWindow::layoutPanel(engine::Node* panel) {
    slot = market::BuyWindow::addItemSlot(panel, *goods.item, shared::bind(&BuyWindow::onMenuClick, this));
    leftLabel(panel, goods.item->name, engine::Rgb{208, 184, 64}, 145, 100);
    engine::Label* caption = leftLabel(panel, GameUtils::getLocalizedString("market.buy_total"), engine::Rgb{207, 157, 98}, 145, 60);
    totalLabel = leftLabel(panel, "", engine::Rgb{255, 255, 255}, caption->getBoundingBox().maxX(), 60);
    // Red means that not even one unit is affordable, for example a balance of 80 against a price
    // of 100. The whole total is compared in confirm.
    if (ownContribution() < goods.consume) totalLabel->setColor(engine::Rgb{255, 0, 0});
    // The x of 0 is provisional; onUpdateNumber moves the label behind the total.
    unitLabel = leftLabel(panel, GameUtils::getLocalizedString("guild.donate.txt"), engine::Rgb{207, 157, 98}, 0, 60);
}

void BuyWindow::layoutButtons() {
    confirmButton = Scale9Button::create(GameUtils::getLocalizedString("btn.confirm"), shared::bind(&BuyWindow::onMenuClick, this),
                                         SCALE9_BUTTON_NORMAL);
    confirmButton->setPosition(-120, -185);
    addChild(confirmButton);
    cancelButton = Scale9Button::create(GameUtils::getLocalizedString("btn.cancel"), shared::bind(&BuyWindow::onMenuClick, this),
                                        SCALE9_BUTTON_NORMAL);
    cancelButton->setPosition(120, -185);
    addChild(cancelButton);
}

unsigned BuyWindow::quantity() const {
    // No wheel, or a value of 0 or less, counts as one unit. The sign is tested before the cast
    // because a negative int would become a huge unsigned.
    const int value = wheel ? wheel->getValue() : 0;
    return value > 0 ? static_cast<unsigned>(value) : 1u;
}

// The price is widened before multiplying: 300000000 times 20 is 6000000000, which would wrap in
// 32 bits.
std::uint64_t BuyWindow::total() const { return std::uint64_t{goods.consume} * quantity(); }

void BuyWindow::onUpdateNumber() {
    totalLabel->setText(" " + std::to_string(total()));
    // Read after setText, because the label's right edge moves with the number of digits.
    unitLabel->setPositionX(totalLabel->getBoundingBox().maxX() + 5);
}

void BuyWindow::onEnter() {
    GuildUtils::sharedGuildUtils()->registerWindow(this);
    enterObserver = std::make_unique<shared::AutoObserver>();
    if (dal::gGuild) dal::gGuild->guildBuyEvent.attach(shared::bind_observer(&BuyWindow::onBuyResult, this, *enterObserver));
    BaseWindow::onEnter();
}

void BuyWindow::onExit() {
    GuildUtils::sharedGuildUtils()->unRegisterWindow(this);
    // The purchase handler is bound to this observer, so it ends here and onEnter makes a new one.
    enterObserver.reset();
    BaseWindow::onExit();
}

void BuyWindow::onMenuClick(engine::Object* sender) {
    // Handled ahead of the shared click sound because confirm plays it only when the request goes
    // out; a refused click gets a toast instead.
    if (sender == confirmButton) {
        confirm();
        return;
    }
    playClickSound();
    if (sender == cancelButton) {
        closeWindow(false);
    } else {
        // The slot is the one remaining widget bound to this handler.
        TipInfo::show(slot, bag::ItemTip::create(*goods.item), false, true);
    }
}

void BuyWindow::confirm() {
    // The request goes once per window.
    if (spent) return;
    // A refusal leaves spent false, so the player can lower the quantity and try again: with a
    // balance of 500 and a price of 120, 5 units (600) are refused and 4 (480) pass.
    if (ownContribution() < total()) {
        GuildUtils::toast("guild.contribution.enough");
        return;
    }
    spent = true;
    playClickSound();
    if (dal::gGuild) dal::gGuild->guildBuy(goods.id, quantity());
}

void BuyWindow::onBuyResult(std::uint8_t result) {
    // The result code is the index, so 2 gives "guild.mall.not.enough". Entry 0 is a placeholder
    // for success, and codes of 5 or more show nothing.
    const char* keys[] = {nullptr, "guild.mall.not.level", "guild.mall.not.enough", "market.buy_bag_full",
                          "guild.contribution.enough"};
    if (result == 0) {
        GuildUtils::toast("market.buy_ok");
        closeWindow(false);
    } else if (result < std::size(keys)) {
        GuildUtils::toast(keys[result]);
    }
}

}  // namespace ui::guild
