/*
 * Lets the player choose a count on a wheel and buy that many of one maze shop item. Turning the
 * wheel updates the total, and confirming checks the coins in the bag before sending the request.
 * The answer comes back to buyCallback, which either announces the purchase and closes the window
 * or gives the confirm button back.
 */
#include "ui/maze/MazeItemBuyWin.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Bag.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "entities/ItemTpl.h"
#include "ui/BuyPanel.h"
#include "ui/ClickSound.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"
#include "ui/Scale9Button.h"
#include "ui/ScrollLabel.h"
#include "ui/TipInfo.h"
#include "ui/TipText.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/ItemTip.h"

namespace ui::maze {

namespace {

void toast(const char* key) { TipText::show(GameUtils::getLocalizedString(key), 30, 1.8f, 0.6f); }

// The toast of each refused purchase; other results show none.
const char* refusalText(unsigned result) {
    switch (result) {
        case 1: return "market.buy_exceed_limit";
        case 2: return "market.buy_not_exist";
        case 3: return "market.buy_bag_full";
        case 4: return "coin_not_enough";
        default: return nullptr;
    }
}

}  // namespace

MazeItemBuyWin* MazeItemBuyWin::open(const entities::MazeGoodsInfo* goods) {
    return openWindow<MazeItemBuyWin>(goods);
}

MazeItemBuyWin* MazeItemBuyWin::create(const entities::MazeGoodsInfo* goods) {
    auto* window = new MazeItemBuyWin();
    if (!window->initWithGoodsInfo(goods)) {
        delete window;
        return nullptr;
    }
    window->autorelease();
    return window;
}

bool MazeItemBuyWin::initWithGoodsInfo(const entities::MazeGoodsInfo* row) {
    // The item must exist too, because the panel, the tip and the request all dereference it
    // later.
    if (!row || !row->item) {
        engine::log("maze buy window: no goods");
        return false;
    }
    goods = *row;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_MARKET);
    if (!initWithBackground(engine::Sprite::createWithFrameName("ui/common/tipwindow.png"), true, 32, 35)) return false;
    layoutPanel();
    wheel = ScrollLabel::create(SCROLL_NUMBER_RANGE);
    wheel->setScale(0.8f);
    wheel->setPosition(-50, -85);
    // The handler reads both the wheel and the head panel, so layoutPanel has to come before it.
    wheel->updateHandler = shared::bind(&MazeItemBuyWin::onUpdateNumber, this);
    addChild(wheel);
    confirmButton = Scale9Button::create(GameUtils::getLocalizedString("btn.confirm"),
                                         shared::bind(&MazeItemBuyWin::onMenuClick, this), SCALE9_BUTTON_NORMAL);
    confirmButton->setPosition(-120, -185);
    confirmButton->setTouchPriority(kTouchPriority);
    addChild(confirmButton);
    cancelButton = Scale9Button::create(GameUtils::getLocalizedString("btn.cancel"),
                                        shared::bind(&MazeItemBuyWin::onMenuClick, this), SCALE9_BUTTON_NORMAL);
    cancelButton->setPosition(120, -185);
    cancelButton->setTouchPriority(kTouchPriority);
    addChild(cancelButton);
    return true;
}

void MazeItemBuyWin::layoutPanel() {
    // The panel gets the same click handler as the two buttons; onMenuClick tells them apart by
    // sender.
    head = BuyPanel::addTo(this, *goods.item, std::uint32_t(goods.price), "ui/common/icon_cion_n.png", 15, shared::bind(&MazeItemBuyWin::onMenuClick, this));
}

unsigned MazeItemBuyWin::quantity() const {
    const int value = wheel->getValue();
    return value > 0 ? unsigned(value) : 1u;
}

void MazeItemBuyWin::onUpdateNumber() {
    // Multiplying in 64 bits keeps large totals exact: 3000000 * 2000 = 6000000000 would not fit
    // in 32 bits.
    head.showTotal(std::uint64_t(std::uint32_t(goods.price)) * quantity());
}

void MazeItemBuyWin::onMenuClick(engine::Object* sender) {
    playClickSound();
    if (sender == cancelButton) {
        closeWindow(false);
    } else if (sender == confirmButton) {
        confirm();
    } else {
        // A sender that is neither button is taken as a click on the goods, and shows the item's
        // tip at its slot.
        TipInfo::show(head.slot, bag::ItemTip::create(*goods.item), false, true);
    }
}

void MazeItemBuyWin::confirm() {
    const unsigned count = quantity();
    // Coins are counted as a bag item. At a price of 30, a count of 4 needs 120 and is refused
    // with 100 coins, while exactly 120 is enough.
    if (std::uint64_t(std::uint32_t(goods.price)) * count > dal::gBag->getBagItemCountByTplId(kCoinTplId)) {
        toast("coin_not_enough");
        return;
    }
    // The button stays off until the answer arrives, so a second click cannot send the purchase
    // twice.
    confirmButton->setEnabled(false);
    dal::gMaze->buyItem(goods.item->tplid, static_cast<std::int16_t>(count),
                        shared::bind_observer(&MazeItemBuyWin::buyCallback, this, observer));
}

void MazeItemBuyWin::buyCallback(dal::Maze::RC_maze_buy result) {
    if (result == 0) {
        toast("market.buy_ok");
        // Listeners are told before the window closes, since closing may destroy the window and
        // the event with it.
        boughtEvent.trigger();
        closeWindow(false);
        return;
    }
    if (const char* key = refusalText(result)) toast(key);
    // After a refusal the window stays open and the player can try again with another count, even
    // when the result has no toast.
    confirmButton->setEnabled(true);
}

}  // namespace ui::maze
