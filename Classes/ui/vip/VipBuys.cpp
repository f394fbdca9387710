/*
 * Builds the status tab once in init and afterwards updates it from the shared character and VIP
 * data. The VIP and experience events lead to onRefresh, which settles the head, the remaining
 * time and the glow together. Choosing a card goes through onCareItem, which records the months in
 * selectedKind; the open button later reads that value for the price check, the question and the
 * request. Remaining time is either a fixed day count or a one-second countdown, so refreshTime
 * must switch the timer along with the text.
 */
#include "ui/vip/VipBuys.h"

#include <string>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Character.h"
#include "dal/Vip.h"
#include "engine/Animate.h"
#include "engine/AnimationCache.h"
#include "engine/CharMapLabel.h"
#include "engine/Clock.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/QuestTpl.h"
#include "entities/TemplateLoader.h"
#include "shared/MachTimer.h"
#include "ui/Button.h"
#include "ui/DigitLabel.h"
#include "ui/FrameSprite.h"
#include "ui/LayoutBox.h"
#include "ui/ProgressBar.h"
#include "ui/ScrollBar.h"
#include "ui/TipBox.h"
#include "ui/TipText.h"
#include "ui/charge/ChargeWindow.h"
#include "ui/vip/VipItem.h"
#include "ui/vip/VipWeek.h"

namespace ui::vip {

namespace {

constexpr std::int64_t kDaySeconds = 86400;
const engine::Size kDescriptionSize(566, 240);
const engine::Rgb kYellow{255, 255, 0};
const engine::Rgb kGreen{0, 255, 0};

// Makes a number label that starts at 0; the anchor decides which way it grows when the text gets
// longer.
engine::CharMapLabel* digits(float x, float y, const engine::Point& anchor) {
    engine::CharMapLabel* label = DigitLabel::create("0", "ui/chars/main_number.png", 12, 18, '0');
    label->setScale(0.8f);
    label->setAnchorPoint(anchor);
    label->setPosition(x, y);
    return label;
}

std::string cardLine(const VipBuys::Card& card, unsigned line) {
    return GameUtils::getLocalizedString((std::string(card.titleKey) + "_" + std::to_string(line)).c_str());
}

// The two centred lines of the purchase question.
engine::Node* openQuestion(const VipBuys::Card& card) {
    engine::Node* content = engine::Node::create();
    content->setContentSize(engine::Size(550, 60));
    const std::vector<std::vector<std::pair<std::string, bool>>> lines{
        {{GameUtils::getLocalizedString("vip_tip_open_txt1"), false},
         {GameUtils::formatLocalized("vip_tip_open_txt2", "u", unsigned(card.months)), true},
         {GameUtils::getLocalizedString("vip_tip_open_txt3"), false}},
        {{GameUtils::getLocalizedString("vip_tip_open_txt4"), false},
         {GameUtils::formatLocalized("vip_tip_open_txt5", "u", unsigned(card.price)), true}}};
    float y = 45;
    // Each line is measured in full before its parts are placed, because its start depends on the
    // total width: parts 200 wide together begin at 284 - 100 = 184 and run on from there. The
    // first line sits at y 45, the second at 20.
    for (const auto& parts : lines) {
        std::vector<engine::Label*> labels;
        float width = 0;
        for (const auto& [text, green] : parts) {
            engine::Label* label = engine::Label::create(text, "HelveticaNeue", 20);
            label->setAnchorPoint(engine::Point(0, 0.5f));
            if (green) label->setColor(kGreen);
            width += label->getContentSize().width;
            labels.push_back(label);
        }
        float x = 284 - width / 2;
        for (engine::Label* label : labels) {
            label->setPosition(x, y);
            x += label->getContentSize().width;
            content->addChild(label);
        }
        y -= 25;
    }
    return content;
}

}  // namespace

// Each row holds months, icon digit, diamond price, title key and number of text lines. The months
// double as the key passed between the cards, cardOf and selectedKind, so they must stay unique;
// raising a line count needs a localized string for the added number. Icon 3 gives
// items/icon2010103.png.
const VipBuys::Card VipBuys::kCards[3] = {{1, 3, 799, "vip_card_one_month", 5},
                                          {3, 4, 2279, "vip_card_three_month", 6},
                                          {6, 5, 4319, "vip_card_half_year", 7}};

VipBuys* VipBuys::create() { return engine::createAutoreleased<VipBuys>(); }

// Returns null for a month count with no row, among them 0, the value selectedKind holds before
// the first choice; callers test for it.
const VipBuys::Card* VipBuys::cardOf(std::uint8_t months) {
    for (const Card& card : kCards)
        if (card.months == months) return &card;
    return nullptr;
}

bool VipBuys::init() {
    if (!engine::Layer::init()) return false;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_MAIN);
    const std::pair<const char*, engine::Point> backgrounds[] = {{"ui/vip/vip_bottom_bg.png", engine::Point(0, -60)},
                                                               {"ui/vip/vip_top_bg.png", engine::Point(0, 100)}};
    for (const auto& [name, at] : backgrounds) {
        engine::Sprite* sprite = FrameSprite::create(name);
        sprite->setPosition(at);
        addChild(sprite);
    }
    engine::Sprite* head = FrameSprite::create("ui/vip/vip_head_bg.png");
    head->setPosition(-250, 100);
    addChild(head);
    layoutHead(head);
    layoutCards();
    layoutButtons();
    layoutDescription();
    // The first refresh comes last because it writes to labels and buttons that the layout calls
    // create.
    onRefresh();
    return true;
}

void VipBuys::layoutHead(engine::Sprite* head) {
    const entities::PlayerPublicInfo& self = dal::gCharacter->selfInfo;
    const std::string avatar =
        "ui/common/avatar_" + std::to_string(self.profession) + "_" + std::to_string(self.gender) + ".png";
    engine::Sprite* picture = FrameSprite::create(avatar);
    picture->setPosition(62, 65);
    head->addChild(picture);
    engine::Label* name = engine::Label::create(self.nickname, "HelveticaNeue-Bold", 16, engine::Size(120, 20),
                                                engine::TextHAlignment::Left);
    name->setPosition(185, 80);
    head->addChild(name);
    experienceBar = ProgressBar::create(FrameSprite::create("scene/main/menu/character_energy_empty.png"),
                                        FrameSprite::create("scene/main/menu/character_energy.png"), 0);
    if (experienceBar) {
        experienceBar->setPosition(220, 50);
        head->addChild(experienceBar);
    }
    engine::Label* slash = engine::Label::create("/", "HelveticaNeue-Bold", 15);
    slash->setPosition(226, 50);
    head->addChild(slash);
    // The two numbers are anchored at the edges facing the slash, 5 away from it on either side,
    // so longer values grow outwards instead of running into it.
    experienceLabel = digits(slash->getBoundingBox().minX() - 5, 50, engine::Point(1, 0.5f));
    neededLabel = digits(slash->getBoundingBox().maxX() + 5, 50, engine::Point(0, 0.5f));
    if (experienceLabel) head->addChild(experienceLabel);
    if (neededLabel) head->addChild(neededLabel);
    statusLabel = engine::Label::create("", "HelveticaNeue-Bold", 18);
    statusLabel->setColor(engine::Rgb{255, 0, 0});
    statusLabel->setPosition(name->getPositionX() + name->getContentSize().width / 2 + 60, 80);
    head->addChild(statusLabel);
    dayLabel = engine::Label::create(GameUtils::formatLocalized("vip_have_days", "u", 0u), "HelveticaNeue", 18);
    dayLabel->setColor(kYellow);
    dayLabel->setAnchorPoint(engine::Point(0, 0.5f));
    dayLabel->setPosition(-20, 80);
    addChild(dayLabel);
    remainLabel = engine::Label::create("", "HelveticaNeue", 18);
    remainLabel->setColor(kYellow);
    remainLabel->setAnchorPoint(engine::Point(0, 0.5f));
    remainLabel->setPosition(-20, 110);
    addChild(remainLabel);
    weekButton = Button::create("ui/vip/vip_week_n.png", "ui/vip/vip_week_p.png", shared::bind(&VipBuys::onMenuClick, this));
    weekButton->setPosition(720, 65);
    head->addChild(weekButton);
}

void VipBuys::layoutCards() {
    LayoutBox* box = LayoutBox::create();
    for (const Card& card : kCards) {
        VipItem* item = VipItem::create("items/icon201010" + std::to_string(card.icon) + ".png", card.price, 1, card.months);
        // A card that cannot be made is left out, and the grid below is sized by the cards that
        // exist.
        if (!item) continue;
        item->clickHandler = shared::bind(&VipBuys::onCareItem, this);
        cards.push_back(item);
        box->addChild(item);
    }
    box->layoutWithGrid(int(cards.size()), 1, 0, 5);
    box->setPosition(-300, -132);
    addChild(box);
}

void VipBuys::layoutButtons() {
    openButton = Button::create("ui/vip/vip_btn_open_n.png", "ui/vip/vip_btn_open_p.png", shared::bind(&VipBuys::onMenuClick, this));
    openButton->setPosition(0, -255);
    addChild(openButton);
    friendButton = Button::create(FrameSprite::create("ui/vip/vip_btn_frient_n.png"),
                                  FrameSprite::create("ui/vip/vip_btn_frient_p.png"),
                                  FrameSprite::createGray("ui/vip/vip_btn_frient_n.png"),
                                  shared::bind(&VipBuys::onMenuClick, this));
    friendButton->setPosition(280, -255);
    friendButton->setEnabled(true);
    addChild(friendButton);
}

void VipBuys::layoutDescription() {
    description = engine::ScrollView::create(kDescriptionSize);
    description->setDirection(engine::ScrollDirection::Vertical);
    // Touch stays off until onEnter, which first sets the priority and then switches it on.
    description->setTouchEnabled(false);
    description->setDelegate(this);
    description->setPosition(-150, -220);
    addChild(description);
    scrollBar = ScrollBar::createAssociative(description);
    if (scrollBar) {
        scrollBar->setPositionX(description->getPositionX() + kDescriptionSize.width);
        addChild(scrollBar);
    }
}

void VipBuys::onEnter() {
    engine::Layer::onEnter();
    dal::gVip->vipUpdateEvent.attach(shared::bind_observer(&VipBuys::onRefresh, this, observer));
    dal::gCharacter->vipExpEvent.attach(shared::bind_observer(&VipBuys::onExperienceChanged, this, observer));
    dal::gCharacter->vipLevelUpEvent.attach(shared::bind_observer(&VipBuys::onLevelChanged, this, observer));
    description->setTouchPriority(-128);
    description->setTouchEnabled(true);
    // Every entry starts on the one-month card; this also fills the description, which init leaves
    // empty.
    onCareItem(1);
}

void VipBuys::onExit() {
    unschedule(&VipBuys::countdown);
    description->setTouchEnabled(false);
    engine::Layer::onExit();
}

void VipBuys::onExperienceChanged(std::uint32_t) { onRefresh(); }

void VipBuys::onLevelChanged(std::uint16_t) { onRefresh(); }

void VipBuys::onCareItem(std::uint8_t months) {
    const Card* card = cardOf(months);
    // An unknown month count changes nothing: the former selection and text stay.
    if (!card) return;
    selectedKind = months;
    for (VipItem* item : cards) item->setSelected(item->getKind() == months);
    engine::Node* content = engine::Node::create();
    engine::Label* title = engine::Label::create(GameUtils::getLocalizedString(card->titleKey), "HelveticaNeue", 20,
                                                 engine::Size(535, 0), engine::TextHAlignment::Left);
    title->setColor(kYellow);
    title->setAnchorPoint(engine::Point(0, 1));
    content->addChild(title);
    std::vector<engine::Label*> lines;
    float linesHeight = 0;
    for (unsigned i = 1; i <= card->lines; ++i) {
        engine::Label* line = engine::Label::create(cardLine(*card, i), "HelveticaNeue", 18);
        line->setAnchorPoint(engine::Point(0, 0.5f));
        linesHeight += line->getContentSize().height + 15;
        lines.push_back(line);
        content->addChild(line);
    }
    const float height = months == 6 ? 290 : months == 3 ? 190 : linesHeight;
    content->setContentSize(engine::Size(kDescriptionSize.width, height));
    // Positions count from the bottom, so the title's top edge goes to the full height and the
    // lines below step down by 24.
    title->setPosition(25, height);
    float y = height - title->getContentSize().height - 15;
    for (engine::Label* line : lines) {
        line->setPosition(40, y);
        y -= 24;
    }
    description->setContainer(content);
    // The offset puts the top of the text at the top of the view: height 190 gives 240 - 190 = 50,
    // and height 290 gives -50, which is 240 - 290. The -50 is tied to that height, so a changed
    // half-year height needs a new value here.
    description->setContentOffset(engine::Point(0, height < kDescriptionSize.height ? kDescriptionSize.height - height : -50));
    if (scrollBar && scrollBar->isVisible()) scrollBar->refresh();
}

void VipBuys::refreshExperience() {
    const entities::PlayerPublicInfo& self = dal::gCharacter->selfInfo;
    const entities::VipLevelTpl* level = entities::gTemplate->findVipLevel(self.vipLevel);
    // With no template for the current level the bar and numbers keep their former values.
    if (!level) return;
    if (experienceBar) experienceBar->updateProgress(float(self.vipExperience), float(level->expNeed), false);
    if (experienceLabel) experienceLabel->setText(std::to_string(self.vipExperience));
    if (neededLabel) neededLabel->setText(std::to_string(level->expNeed));
}

void VipBuys::refreshTime() {
    const bool active = dal::gCharacter->selfInfo.vipActive;
    dayLabel->setVisible(active);
    remainLabel->setVisible(active);
    if (!active) {
        openButton->setNormalImage(FrameSprite::create("ui/vip/vip_btn_open_n.png"));
        openButton->setSelectedImage(FrameSprite::create("ui/vip/vip_btn_open_p.png"));
        startCountdown();
        return;
    }
    openButton->setNormalImage(FrameSprite::create("ui/vip/vip_open_add_n.png"));
    openButton->setSelectedImage(FrameSprite::create("ui/vip/vip_open_add_p.png"));
    // Integer division drops the part day: 2.5 days left gives 2, exactly 86400 seconds gives 1
    // and 86399 gives 0, which switches to the countdown.
    const std::int64_t days = (dal::gVip->vipEndTime - engine::Clock::nowSeconds()) / kDaySeconds;
    if (days >= 1) {
        // A running countdown has to stop here, or its next tick would overwrite the day text.
        unschedule(&VipBuys::countdown);
        remainLabel->setText(GameUtils::formatLocalized("vip_remain_days", "u", unsigned(days)));
    } else {
        startCountdown();
    }
}

void VipBuys::onRefresh() {
    refreshExperience();
    refreshTime();
    dayLabel->setText(GameUtils::formatLocalized("vip_have_days", "u", unsigned(dal::gVip->vipKind)));
    const entities::PlayerPublicInfo& self = dal::gCharacter->selfInfo;
    statusLabel->setText(self.vipActive ? GameUtils::formatLocalized("vip_txt_yes", "u", unsigned(self.vipLevel))
                                        : std::string(GameUtils::getLocalizedString("vip_txt_no")));
    refreshWeekGlow();
}

void VipBuys::refreshWeekGlow() {
    // The old glow goes first, so repeated refreshes leave one glow at most, and it disappears
    // once VIP lapses or weeklyTime lies in the future. A weeklyTime equal to now already counts
    // as due.
    if (weekGlow) weekGlow->removeFromParent();
    weekGlow = nullptr;
    if (!dal::gCharacter->selfInfo.vipActive || engine::Clock::nowSeconds() < dal::gVip->weeklyTime) return;
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    cache->addAnimationFile("effect/guide/around0.animate.plist");
    engine::Sprite* glow = engine::Sprite::create();
    if (engine::Animation* animation = cache->animationByName("effect/guide/around0"))
        glow->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    glow->setPosition(weekButton->getContentSize().width / 2, weekButton->getContentSize().height / 2);
    weekButton->addChild(glow);
    weekGlow = glow;
}

// Clears this layer's timers so that ticks do not double, which would also drop any other timer
// added to the layer. countdown is called directly because the first scheduled tick comes only
// after a second. With no time left, the timer is still set afterwards and ends itself on its
// first tick.
void VipBuys::startCountdown() {
    unscheduleAll();
    countdown(0);
    schedule(&VipBuys::countdown, 1.0f);
}

void VipBuys::countdown(float) {
    // Negative time, once the end has passed, is shown as zero; the tick that reaches zero removes
    // the timer after writing that last text.
    std::int64_t left = dal::gVip->vipEndTime - engine::Clock::nowSeconds();
    if (left < 0) left = 0;
    remainLabel->setText(GameUtils::formatLocalized("vip_remain_hours", "s", shared::MachTimer::formatTime(int(left))));
    if (left <= 0) unschedule(&VipBuys::countdown);
}

void VipBuys::onMenuClick(engine::Object* sender) {
    if (sender == weekButton) {
        if (dal::gCharacter->selfInfo.vipActive) {
            VipWeek::open();
        } else {
            TipText::showStandard(GameUtils::getLocalizedString("vip_enable_txt"));
        }
    } else if (sender == friendButton) {
        TipText::showStandard(GameUtils::getLocalizedString("register.temp"));
    } else if (sender == openButton) {
        const Card* card = cardOf(selectedKind);
        if (!card) return;
        // Having exactly the price is enough: 799 diamonds pass for the one-month card, while 798
        // lead to the charge offer and no question is asked.
        if (dal::gCharacter->wallet.diamonds < card->price) {
            charge::ChargeWindow::offer();
            return;
        }
        TipBox::confirm(openQuestion(*card), TipBox::StateHandler(shared::bind_observer(&VipBuys::onConfirmOpen, this, observer)),
                        true, 0, false);
    }
}

// Answers other than confirm do nothing. The months are read from selectedKind at this moment, not
// stored when the question opened.
void VipBuys::onConfirmOpen(TipBoxState state) {
    if (state == TIPBOX_STATE_CONFIRM) dal::gVip->vipOpen(selectedKind, kOpenMode, 0, std::string());
}

// The delegate is set before the bar exists, so the null test covers scrolling in between as well
// as a bar that could not be made.
void VipBuys::scrollViewDidScroll(engine::ScrollView*) {
    if (scrollBar && scrollBar->isVisible()) scrollBar->updataPos();
}

void VipBuys::scrollViewDidZoom(engine::ScrollView*) {}

}  // namespace ui::vip
