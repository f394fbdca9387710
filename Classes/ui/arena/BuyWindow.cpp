#include "ui/arena/BuyWindow.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Arena.h"
#include "dal/Bag.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "entities/HoroscopeTpl.h"
#include "entities/ItemTpl.h"
#include "entities/RankGoodsItems.h"
#include "ui/FrameSprite.h"
#include "ui/Scale9Button.h"
#include "ui/ScrollLabel.h"
#include "ui/TipInfo.h"
#include "ui/TipText.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/ItemTip.h"
#include "ui/cdlist/FinishPrice.h"

namespace ui::arena {

namespace {

engine::Label* leftLabel(const std::string& text, const engine::Rgb& colour, float x, float y) {
    engine::Label* label = engine::Label::create(text, "HelveticaNeue", 18);
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setColor(colour);
    label->setPosition(x, y);
    return label;
}

}  // namespace

BuyWindow* BuyWindow::open(entities::RankGoodsItems* goods) {
    BuyWindow* window = create(goods);
    if (window) engine::Director::getInstance()->getRunningScene()->addChild(window);
    return window;
}

BuyWindow* BuyWindow::create(entities::RankGoodsItems* goods) {
    auto* window = new BuyWindow();
    if (!window->initWithItem(goods)) {
        delete window;
        return nullptr;
    }
    window->autorelease();
    return window;
}

bool BuyWindow::initWithItem(entities::RankGoodsItems* goods) {
    if (!goods || !goods->tpl || !goods->tpl->item) {
        engine::log("rank buywindow item is null");
        return false;
    }
    tplid = goods->tpl->tplid;
    unitPrice = goods->tpl->price;
    item = goods->tpl->item;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_MARKET);
    if (!initWithBackground(engine::Sprite::createWithFrameName("ui/common/tipwindow.png"), true, 32, 35)) return false;
    layoutPanel();
    wheel = ScrollLabel::create(SCROLL_NUMBER_RANGE);
    wheel->setScale(0.8f);
    wheel->setPosition(-50, -85);
    wheel->updateHandler = shared::bind(&BuyWindow::onUpdateNumber, this);
    addChild(wheel);
    const auto click = [this] { return shared::bind(&BuyWindow::onMenuClick, this); };
    confirmButton = Scale9Button::create(GameUtils::getLocalizedString("btn.confirm"), click(), SCALE9_BUTTON_NORMAL);
    confirmButton->setPosition(-120, -185);
    addChild(confirmButton);
    cancelButton = Scale9Button::create(GameUtils::getLocalizedString("btn.cancel"), click(), SCALE9_BUTTON_NORMAL);
    cancelButton->setPosition(120, -185);
    addChild(cancelButton);
    dal::gArena->goodsBuyEvent.attach(shared::bind_observer(&BuyWindow::MarketBuyResponse, this, observer));
    return true;
}

void BuyWindow::layoutPanel() {
    engine::Sprite* title = FrameSprite::create("ui/market/buy_title.png");
    title->setPositionY(215);
    addChild(title);
    engine::Sprite* panel = FrameSprite::create("ui/common/buy_panel_bg.png");
    panel->setPositionY(85);
    addChild(panel);
    slot = bag::ItemSlot::create();
    slot->displayItem(*item);
    slot->setPosition(120, 110);
    slot->setTouchPriority(kTouchPriority);
    slot->setClickHandler(shared::bind(&BuyWindow::onMenuClick, this));
    panel->addChild(slot);
    panel->addChild(leftLabel(item->name, engine::Rgb{208, 184, 64}, 145, 100));
    engine::Label* total = leftLabel(GameUtils::getLocalizedString("market.buy_total"), engine::Rgb{207, 157, 98}, 145, 60);
    panel->addChild(total);
    totalLabel = leftLabel(std::to_string(unitPrice), engine::Rgb{255, 255, 255}, total->getBoundingBox().maxX(), 60);
    panel->addChild(totalLabel);
    medalIcon = FrameSprite::create("ui/common/icon_medal_n.png");
    medalIcon->setAnchorPoint(engine::Point(0, 0.5f));
    medalIcon->setPosition(totalLabel->getBoundingBox().maxX() + 5, 60);
    panel->addChild(medalIcon);
}

unsigned BuyWindow::quantity() const {
    const int value = wheel->getValue();
    return value > 0 ? unsigned(value) : 1u;
}

void BuyWindow::onUpdateNumber() {
    totalLabel->setText(std::to_string(unitPrice * quantity()));
    medalIcon->setPositionX(totalLabel->getBoundingBox().maxX() + 5);
}

void BuyWindow::onMenuClick(engine::Object* sender) {
    cdlist::playClick();
    if (sender == cancelButton) {
        closeWindow(false);
    } else if (sender == confirmButton) {
        const unsigned count = quantity();
        if (std::uint64_t(unitPrice) * count > dal::gBag->getBagItemCountByTplId(kMedalTplId)) {
            TipText::show(GameUtils::getLocalizedString("medal_not_enough"), 30, 1.8f, 0.6f);
            return;
        }
        confirmButton->setEnabled(false);
        dal::gArena->csMarketBuy(tplid, count);
    } else {
        TipInfo::show(slot, bag::ItemTip::create(*item), false, true);
    }
}

void BuyWindow::MarketBuyResponse(unsigned char result) {
    if (result != 0) return;  // the shop shows why
    TipText::show(GameUtils::getLocalizedString("market.buy_ok"), 30, 1.8f, 0.6f);
    closeWindow(false);
}

}  // namespace ui::arena
