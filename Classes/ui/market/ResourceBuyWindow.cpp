/*
 * Runs a diamond purchase window whose numbers, pictures, texts and request come from a
 * ResourceBuyKind. Price and purchases left are read from the cooldown entry, the gain from the
 * building's level. A click checks the conditions, notes the purchases left and the gain, and
 * sends the request. The cooldown update event then leads to uiUpdate, which settles the pending
 * purchase and redraws price, gain and button.
 */
#include "ui/market/ResourceBuyWindow.h"

#include <string>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Building.h"
#include "dal/CDList.h"
#include "dal/Character.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/BuildingTpl.h"
#include "entities/CDListInfo.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/FrameSprite.h"
#include "ui/TipText.h"
#include "ui/charge/ChargeWindow.h"

namespace ui::market {

namespace {

const engine::Rgb kYellow{255, 255, 0};
const engine::Rgb kRed{255, 0, 0};

// The anchor is the middle of the left edge, so layoutRow can use x as the place where the label
// starts.
engine::Label* boldLabel(const std::string& text, const engine::Rgb& colour) {
    engine::Label* label = engine::Label::create(text, "HelveticaNeue-Bold", 18);
    label->setColor(colour);
    label->setAnchorPoint(engine::Point(0, 0.5f));
    return label;
}

// Joins the kind's prefix and a suffix into the text key, such as "metal" and "_max_buy" into
// "metal_max_buy".
std::string text(const char* prefix, const char* suffix) {
    return GameUtils::getLocalizedString((std::string(prefix) + suffix).c_str());
}

}  // namespace

// The purchases made are the limit less those left. With a limit of 10 and 7 left, 3 were made and
// the next costs 50 + 3 * 10 = 80. The cap of 200 is reached after 15. Without an entry, or with
// none left, the base price is returned.
std::uint32_t ResourceBuyWindow::costOf(const ResourceBuyKind& kind) {
    const entities::CDListInfo* info = dal::gCDList->findCDList(kind.cooldown);
    if (!info || info->count <= 0) return kBasePrice;
    const std::uint32_t made = std::uint32_t(info->limit - info->count);
    // The sum is taken in 64 bits, so that a huge count cannot wrap round to a low price before
    // the cap is applied.
    const std::uint64_t cost = kBasePrice + std::uint64_t(kPriceStep) * made;
    return cost > kMaxPrice ? kMaxPrice : std::uint32_t(cost);
}

std::uint32_t ResourceBuyWindow::gainOf(const ResourceBuyKind& kind) {
    const entities::BuildingTpl* building = dal::gBuilding->findBuilding(kind.building);
    return building ? building->level * kind.perLevel + kind.base : 0;
}

const entities::CDListInfo* ResourceBuyWindow::entry() const { return dal::gCDList->findCDList(kind->cooldown); }

bool ResourceBuyWindow::purchaseLeft() const {
    const entities::CDListInfo* info = entry();
    return info && info->count > 0;
}

bool ResourceBuyWindow::initWithKind(const ResourceBuyKind& buyKind) {
    // Just the pointer is kept, so the kind must outlive the window, as a static constant does. It
    // is set first because layoutBar and uiUpdate read it.
    kind = &buyKind;
    windowsType = buyKind.windowsType;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_MARKET);
    engine::Sprite* background = FrameSprite::create("ui/market/metal_soul_window.png");
    if (!initWithBackground(background, true, 22, 46)) return false;
    engine::Sprite* title = FrameSprite::create(buyKind.title);
    title->setPositionY(background->getContentSize().height / 2 - 36);
    addChild(title);
    engine::Sprite* picture = FrameSprite::create(buyKind.picture);
    picture->setPosition(1, 19);
    addChild(picture);
    bar = FrameSprite::create("ui/market/metal_soul_bottom.png");
    bar->setPositionY(-78);
    addChild(bar);
    // The bar must be stored by now and its row filled before uiUpdate runs, since that sets the
    // labels and centres the row.
    layoutBar(bar);
    buyButton = Button::create(FrameSprite::create(buyKind.buttonNormal), FrameSprite::create(buyKind.buttonPressed),
                               FrameSprite::createGray(buyKind.buttonNormal),
                               shared::bind(&ResourceBuyWindow::onBuyClick, this));
    buyButton->setPositionY(-200);
    addChild(buyButton);
    soldOutPanel = FrameSprite::create("ui/common/text_bg.png");
    // This shares the buy button's place; uiUpdate shows one of the two, depending on whether a
    // purchase is left.
    soldOutPanel->setPositionY(-200);
    engine::Label* maxBuy = engine::Label::create(text(buyKind.textPrefix, "_max_buy"), "HelveticaNeue-Bold", 22);
    maxBuy->setColor(kRed);
    maxBuy->setPosition(soldOutPanel->getContentSize().width / 2, soldOutPanel->getContentSize().height / 2);
    soldOutPanel->addChild(maxBuy);
    addChild(soldOutPanel);
    dal::gCDList->cdUpdateEvent.attach(shared::bind_observer(&ResourceBuyWindow::uiUpdate, this, observer));
    uiUpdate();
    return true;
}

void ResourceBuyWindow::layoutBar(engine::Node* barNode) {
    engine::Label* first = engine::Label::create(text(kind->textPrefix, "_desc_text1"), "HelveticaNeue-Bold", 18,
                                                 engine::Size(380, 0), engine::TextHAlignment::Center);
    first->setColor(kYellow);
    first->setPosition(barNode->getContentSize().width / 2, 65);
    barNode->addChild(first);
    // Price and gain start empty, and the uiUpdate at the end of initWithKind fills them in.
    priceLabel = boldLabel("", kRed);
    gainLabel = boldLabel("", kRed);
    engine::Sprite* diamond = FrameSprite::create("ui/common/icon_diamond_n.png");
    diamond->setAnchorPoint(engine::Point(0, 0.5f));
    // The order here is the order from left to right on the bar.
    row = {boldLabel(text(kind->textPrefix, "_desc_text2"), kYellow), priceLabel, diamond,
           boldLabel(text(kind->textPrefix, "_desc_text3"), kYellow), gainLabel,
           boldLabel(text(kind->textPrefix, "_desc_text4"), kYellow)};
    for (engine::Node* node : row) {
        node->setPositionY(20);
        barNode->addChild(node);
    }
}

// Centres the row with gaps of 3. Six nodes 40 wide take 240 + 15 = 255, so on a bar 455 wide they
// start at 100, 143, 186 and so on. It must run again after a text change, as the widths change
// with it.
void ResourceBuyWindow::layoutRow() {
    float width = 0;
    for (engine::Node* node : row) width += node->getContentSize().width * node->getScaleX() + 3;
    width -= 3;
    float x = (bar->getContentSize().width - width) / 2;
    for (engine::Node* node : row) {
        node->setPositionX(x);
        x += node->getContentSize().width * node->getScaleX() + 3;
    }
}

void ResourceBuyWindow::uiUpdate() {
    const entities::CDListInfo* info = entry();
    // Only the update of this window's own entry answers the purchase; another one leaves the
    // button off, since its price may already have risen.
    if (leftAtRequest >= 0 && dal::gCDList->lastUpdateNamed(kind->cooldown)) {
        // The gain is toasted only once the server counts the purchase.
        if (info && info->count == leftAtRequest - 1)
            TipText::show(GameUtils::formatLocalized(kind->gainText, "u", unsigned(pendingGain)), 30, 1.8f, 0.6f);
        // The wait ends even if the count did not drop by one. With 5 left at the request, an
        // update to 4 shows the toast, while one still at 5 just frees the button.
        leftAtRequest = -1;
    }
    buyButton->setEnabled(leftAtRequest < 0);
    buyButton->setVisible(purchaseLeft());
    soldOutPanel->setVisible(!purchaseLeft());
    priceLabel->setText(std::to_string(costOf(*kind)));
    gainLabel->setText(std::to_string(gainOf(*kind)));
    layoutRow();
}

// Too few diamonds lead to the charge offer, while a missing building or one below the needed
// level ends the click silently.
void ResourceBuyWindow::onBuyClick(engine::Object*) {
    playClickSound();
    if (!purchaseLeft()) return;
    if (dal::gCharacter->wallet.diamonds < costOf(*kind)) {
        charge::ChargeWindow::offer();
        return;
    }
    const entities::BuildingTpl* building = dal::gBuilding->findBuilding(kind->building);
    if (!building || building->level < kind->neededLevel) return;
    // The button goes off and the pending values are stored before the request, because uiUpdate
    // relies on them to recognise the answer. The entry cannot be null here, as purchaseLeft has
    // just found it.
    buyButton->setEnabled(false);
    leftAtRequest = entry()->count;
    // The gain is fixed now, so the toast names the amount at the time of the click even if the
    // building's level changes meanwhile.
    pendingGain = gainOf(*kind);
    kind->request();
}

}  // namespace ui::market
