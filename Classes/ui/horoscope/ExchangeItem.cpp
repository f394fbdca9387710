/*
 * Shows one star that can be bought for points, with its name, effect, price and animation. The
 * init call builds the fixed parts, and initWithInfo must follow before any click, because the
 * handlers read the template it stores. The exchange button asks for confirmation, and the answer
 * goes through checks on points and bag space before the buy handler gets the template. A second
 * button over the star picture opens a tip with details.
 */
#include "ui/horoscope/ExchangeItem.h"

#include <string>

#include "GameUtils.h"
#include "dal/Horoscope.h"
#include "engine/Animate.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/HoroscopeTpl.h"
#include "entities/TemplateLoader.h"
#include "ui/Button.h"
#include "ui/LayoutBox.h"
#include "ui/Scale9Button.h"
#include "ui/TipBox.h"
#include "ui/TipInfo.h"
#include "ui/TipText.h"
#include "ui/horoscope/HoroscopeUtils.h"
#include "ui/horoscope/StarFortuneItem.h"

namespace ui::horoscope {

namespace {

const engine::Rgb kTextColour{254, 255, 177};
constexpr float kTextX = -94.5f;
constexpr float kTextWidth = 285;

engine::Label* leftLabel(const std::string& text, const char* font, float size, const engine::Size& box,
                         engine::TextVAlignment vertical = engine::TextVAlignment::Top) {
    return engine::Label::create(text, font, size, box, engine::TextHAlignment::Left, vertical);
}

// The template keeps the quality as a plain value, while the colour and level lookups take the
// enum.
entities::HoroscopeQualityType qualityOf(const entities::HoroscopeTpl& tpl) {
    return static_cast<entities::HoroscopeQualityType>(tpl.quality);
}

}  // namespace

ExchangeItem* ExchangeItem::create() { return engine::createAutoreleased<ExchangeItem>(); }

bool ExchangeItem::init() {
    if (!engine::Node::init()) return false;
    engine::Sprite* background = engine::Sprite::create("ui/horoscope/item_bg.png");
    // Without its background picture the item fails to init, since its size is taken from that
    // picture.
    if (!background) return false;
    addChild(background);
    setContentSize(background->getContentSize());
    nameLabel = leftLabel("", "HelveticaNeue-Bold", 20, engine::Size(kTextWidth, 0));
    nameLabel->setAnchorPoint(engine::Point(0, 0.5f));
    nameLabel->setPosition(engine::Point(kTextX, 38));
    addChild(nameLabel);
    textLabel = leftLabel("", "HelveticaNeue-Bold", 20, engine::Size(kTextWidth, 0));
    textLabel->setColor(kTextColour);
    textLabel->setAnchorPoint(engine::Point(0, 0.5f));
    textLabel->setPosition(engine::Point(kTextX, 0));
    addChild(textLabel);
    priceLabel = engine::Label::create("", "HelveticaNeue-Bold", 20, engine::Size(150, 38 - 8),
                                       engine::TextHAlignment::Right);
    priceLabel->setPosition(engine::Point(20, 32));
    addChild(priceLabel);
    animationSprite = engine::Sprite::create();
    // The sprite has no picture of its own yet, so its size is set by hand.
    animationSprite->setContentSize(engine::Size(StarFortuneItem::kSide, StarFortuneItem::kSide));
    animationSprite->setPosition(engine::Point(-142, 22));
    addChild(animationSprite);
    infoButton = Button::create();
    infoButton->setContentSize(engine::Size(StarFortuneItem::kSide, StarFortuneItem::kSide));
    infoButton->setPosition(engine::Point(-150, 27));
    // Both buttons let touches through to handlers behind them, so a list holding the item can
    // still be dragged from here.
    infoButton->setSwallowsTouches(false);
    infoButton->setClickHandler(shared::bind(&ExchangeItem::tipInfo, this));
    addChild(infoButton);
    exchangeButton = Scale9Button::create(GameUtils::getLocalizedString("btn_txt_exchange"), 80,
                                          shared::bind(&ExchangeItem::onMenuHandler, this), SCALE9_BUTTON_NORMAL);
    exchangeButton->setPosition(engine::Point(100, -34));
    exchangeButton->setSwallowsTouches(false);
    addChild(exchangeButton);
    return true;
}

// Keeps the pointer and not a copy, so the template must outlive the item. Call it once per item,
// as it adds a label and starts an animation.
void ExchangeItem::initWithInfo(const entities::HoroscopeTpl* star) {
    tpl = star;
    nameLabel->setText(star->name);
    nameLabel->setColor(HoroscopeUtils::getColorByQualityType(qualityOf(*star)));
    if (!star->attributes.empty()) {
        textLabel->setVisible(false);
        // Two or more attributes get a box 80 high that hangs down from y 35; a single one is
        // centred on y -5. A star without attributes shows its experience in textLabel instead.
        const bool several = star->attributes.size() >= 2;
        attributeLabel = leftLabel(HoroscopeUtils::getAttributeStr(star->attributes, 1), "HelveticaNeue-Bold", 18,
                                   engine::Size(kTextWidth, several ? 80 : 0));
        attributeLabel->setColor(kTextColour);
        attributeLabel->setAnchorPoint(several ? engine::Point(0, 1) : engine::Point(0, 0.5f));
        attributeLabel->setPosition(engine::Point(kTextX, several ? 35 : -5));
        addChild(attributeLabel);
    } else {
        textLabel->setText(GameUtils::formatLocalized("horoscope_content", "d", star->exp));
    }
    priceLabel->setText(std::to_string(static_cast<std::uint32_t>(star->marketScore)));
    // If no animation is found for the icon, the sprite simply stays empty.
    if (engine::Animation* animation = StarFortuneItem::starAnimation(star->icon))
        animationSprite->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
}

void ExchangeItem::onMenuHandler(engine::Object*) {
    const std::string text = GameUtils::formatLocalized("horoscope_buy", "us", static_cast<unsigned>(tpl->marketScore),
                                                        tpl->name.c_str());
    // The answer is bound through the item's observer, which ties the pending box to this item.
    TipBox::confirm(text.c_str(), shared::bind_observer(&ExchangeItem::confirmClose, this, observer), true, 0, false);
}

// Points and bag space are checked when the player confirms, as both may have changed while the
// box was open. A price of 100 passes with 100 points and is refused with 99. Points are checked
// first, so a player short of both sees just that message.
void ExchangeItem::confirmClose(TipBoxState state) {
    if (state != TIPBOX_STATE_CONFIRM) return;
    if (dal::gHoroscope->integral < static_cast<std::uint32_t>(tpl->marketScore)) {
        TipText::showStandard(GameUtils::getLocalizedString("horoscope_Integral_notenough"));
    } else if (dal::gHoroscope->freeBagSlots == 0) {
        TipText::showStandard(GameUtils::getLocalizedString("horoscope_bag_exchange"));
    } else if (buyHandler) {
        buyHandler(tpl);
    }
}

void ExchangeItem::tipInfo(engine::Object*) {
    LayoutBox* box = LayoutBox::create();
    engine::Label* name = engine::Label::create(tpl->name, "HelveticaNeue", 16);
    name->setColor(HoroscopeUtils::getColorByQualityType(qualityOf(*tpl)));
    box->addChild(name, LAYOUT_ALIGN_LEFT, 0.0f);
    // A quality without a level-2 row has no experience line.
    if (const entities::HoroscopeLevelTpl* second = entities::gTemplate->findHoroscopeLevel(qualityOf(*tpl), 2)) {
        // The line pairs an experience of 0 with the need of the level 2 row, so it describes a
        // star that has gained nothing yet.
        box->addChild(engine::Label::create(GameUtils::formatLocalized("horoscope_exp", "dd", 0, second->expNeed),
                                            "HelveticaNeue", 16),
                      LAYOUT_ALIGN_LEFT, 0.0f);
    }
    const char* attributes = HoroscopeUtils::getAttributeStr(tpl->attributes, 1);
    if (tpl->attributes.size() >= 2) {
        // Several attributes get a fixed box of 210 by 60 to wrap in; a single one needs no box.
        box->addChild(leftLabel(attributes, "HelveticaNeue", 16, engine::Size(210, 60)), LAYOUT_ALIGN_LEFT, 80.0f);
    } else {
        box->addChild(engine::Label::create(attributes, "HelveticaNeue", 16), LAYOUT_ALIGN_LEFT, 0.0f);
    }
    // The layout comes after the last child is added, so that it covers each line, and before the
    // tip is shown.
    box->layoutVertically(1);
    TipInfo::show(infoButton, box, false, true);
}

}  // namespace ui::horoscope
