/*
 * Runs the window around the quest offers: it shows the accepts left, the wallet and a countdown,
 * and requests new offers for free, for diamonds or when the countdown runs out. All three ways
 * end in refreshQuestActive, which lets one request out at a time. Events from the character and
 * the quest list lead to refreshQuest, which redraws the window from the data layer and ends the
 * wait. Changes of the CD list go to onCdListUpdate, which allows the next automatic refresh once
 * the end time has moved.
 */
#include "ui/quest/RewardQuestWindow.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/CDList.h"
#include "dal/Character.h"
#include "dal/Quest.h"
#include "engine/CharMapLabel.h"
#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "entities/CDListInfo.h"
#include "shared/MachTimer.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/DiamondPrice.h"
#include "ui/DigitLabel.h"
#include "ui/OpenWindow.h"
#include "ui/Scale9Button.h"
#include "ui/SpriteLoad.h"
#include "ui/TipBox.h"
#include "ui/help/HelpWindow.h"
#include "ui/quest/RewardQuestListPanel.h"

namespace ui::quest {

namespace {

constexpr const char* kBold = "HelveticaNeue-Bold";

// May be null when the list has no entry of that type; the three readers below turn that into 0.
const entities::CDListInfo* cooldown(entities::CDListType type) { return dal::gCDList->findCDList(type); }
// The number that is left, such as accepts or free refreshes; counterB gives the limit it is shown
// against.
std::int32_t counterA(entities::CDListType type) {
    const entities::CDListInfo* entry = cooldown(type);
    return entry ? entry->count : 0;
}
std::int32_t counterB(entities::CDListType type) {
    const entities::CDListInfo* entry = cooldown(type);
    return entry ? entry->limit : 0;
}
// Uses the same seconds as engine::Clock::nowSeconds. Without an entry the result is 0, which
// updateRefreshTime takes as a countdown that has already run out.
std::int64_t refreshEnd() {
    const entities::CDListInfo* entry = cooldown(entities::CDLIST_BOUNTY_REFRESH);
    return entry ? entry->endTime : 0;
}

engine::Sprite* placed(const char* frame, float x, float y) {
    engine::Sprite* sprite = fixedSprite(frame);
    sprite->setPosition(x, y);
    return sprite;
}

}  // namespace

void RewardQuestWindow::open() {
    openWindow<RewardQuestWindow>();
}

RewardQuestWindow* RewardQuestWindow::create() { return engine::createAutoreleased<RewardQuestWindow>(); }

bool RewardQuestWindow::init() {
    windowsType = WINDOW_REWARD_QUEST;
    refreshPending = false;
    autoRefreshSent = false;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_REWARDQUEST);
    if (!initWithBackground(fixedSprite("ui/common/window.png"), true, 32, 57)) return false;
    // Read only after initWithBackground has succeeded, since the background is used from here on.
    // Positions count from the window's centre: with a height of 600 the title is placed at 300 -
    // 37 = 263, and the bottom bar rests 14 above the lower edge, at -286.
    const engine::Size size = background->getContentSize();
    engine::Sprite* title = fixedSprite("ui/rewardquest/title.png");
    title->setPosition(0, size.height / 2 - 37);
    addChild(title);
    engine::Sprite* bottom = fixedSprite("ui/common/bottom_bg.png");
    bottom->setPosition(0, -size.height / 2 + 14 + bottom->getContentSize().height / 2);
    addChild(bottom);
    // Has to come before the events are attached and before refreshQuest runs, because the
    // handlers use the widgets without checking them for null.
    layoutUI();
    // Noted before the first CD update can arrive, so that an update repeating this end time is
    // not taken for a new countdown.
    refreshEndTime = refreshEnd();
    dal::gCharacter->infoUpdateEvent.attach(shared::bind_observer(&RewardQuestWindow::refreshQuest, this, observer));
    dal::gQuest->rewardListEvent.attach(shared::bind_observer(&RewardQuestWindow::refreshQuest, this, observer));
    dal::gCDList->cdUpdateEvent.attach(shared::bind_observer(&RewardQuestWindow::onCdListUpdate, this, observer));
    refreshQuest();
    return true;
}

void RewardQuestWindow::layoutUI() {
    addChild(placed("ui/rewardquest/get_quest_times.png", -40, 215));
    acceptsLabel = engine::Label::create("", "HelveticaNeue", 18);
    acceptsLabel->setPosition(193, 215);
    addChild(acceptsLabel);
    offers = RewardQuestListPanel::create();
    offers->setPosition(-270, -180);
    addChild(offers);
    const auto amountLabel = [this](const char* icon, float x) {
        engine::Sprite* sprite = placed(icon, x, -250);
        sprite->setAnchorPoint(engine::Point(0, 0.5f));
        addChild(sprite);
        engine::Label* label = leftLabel("0", kBold, 22, engine::Rgb{255, 208, 20});
        label->setPosition(x + sprite->getContentSize().width + 5, -250);
        addChild(label);
        return label;
    };
    diamondLabel = amountLabel("ui/common/icon_diamond_n.png", -400);
    boundDiamondLabel = amountLabel("ui/common/icon_diamond_bind_n.png", -280);
    countdownSprite = placed("ui/rewardquest/refresh_remaind_time.png", -51, -250);
    addChild(countdownSprite);
    countdownLabel = engine::Label::create("00:00:00", "HelveticaNeue", 22);
    countdownLabel->setPosition(69, -250);
    addChild(countdownLabel);
    // Each button gets its own binding to the same method, which tells the buttons apart by the
    // sender.
    const auto handler = [this] { return shared::bind(&RewardQuestWindow::onMenuClick, this); };
    freeButton = Scale9Button::create(GameUtils::getLocalizedString("btn.free.fresh"), 150, handler(), SCALE9_BUTTON_NORMAL);
    paidButton = Scale9Button::create(GameUtils::getLocalizedString("btn.fresh.quick"), 150, handler(), SCALE9_BUTTON_NORMAL);
    paidButton->setVisible(false);
    // Both refresh buttons share one spot, which works because refreshQuest shows at most one of
    // them.
    for (Scale9Button* button : {freeButton, paidButton}) {
        button->setPosition(310, -250);
        addChild(button);
    }
    helpButton = Button::create("ui/common/btn_help.png", "ui/common/btn_help.png", handler());
    helpButton->setPosition(310, 215);
    helpButton->setClickRegionFactor(1.5f, DIRECTION_CENTER);
    addChild(helpButton);
    freeCounter = DigitLabel::create("0", "ui/chars/quest_times_num_list.png", 18, 23, '0');
    freeCounter->setPosition(385, -263);
    addChild(freeCounter);
}

void RewardQuestWindow::onEnter() {
    BaseWindow::onEnter();
    showAccepts();
    // Fills the countdown at once, so the placeholder text does not stay until the first scheduled
    // tick.
    updateRefreshTime(0);
    showFreeCounter();
    schedule(&RewardQuestWindow::updateRefreshTime, 1.0f);
}

void RewardQuestWindow::showAccepts() {
    acceptsLabel->setText(GameUtils::formatLocalized("quest.rewardquest.remaind.times", "dd",
                                                     counterA(entities::CDLIST_BOUNTY_ACCEPT),
                                                     counterB(entities::CDLIST_BOUNTY_ACCEPT)));
}

void RewardQuestWindow::showFreeCounter() {
    freeCounter->setText(std::to_string(counterA(entities::CDLIST_BOUNTY_FREE_REFRESH)));
}

// Besides redrawing, this ends the wait for a refresh: clearing refreshPending lets the countdown
// move again, and the paid button that refreshQuestActive disabled can be pressed again.
void RewardQuestWindow::refreshQuest() {
    refreshPending = false;
    paidButton->setEnabled(true);
    offers->refreshQuestList();
    showFreeCounter();
    // With accepts left and 2 free refreshes, the free button and its counter show. With accepts
    // left and 0 free ones, the paid button takes their place. With no accepts left both buttons
    // and the countdown disappear, as new offers could not be taken.
    const bool freeLeft = counterA(entities::CDLIST_BOUNTY_FREE_REFRESH) > 0;
    const bool acceptsLeft = counterA(entities::CDLIST_BOUNTY_ACCEPT) != 0;
    freeButton->setVisible(acceptsLeft && freeLeft);
    freeCounter->setVisible(acceptsLeft && freeLeft);
    paidButton->setVisible(acceptsLeft && !freeLeft);
    countdownSprite->setVisible(acceptsLeft);
    countdownLabel->setVisible(acceptsLeft);
    const auto& wallet = dal::gCharacter->wallet;
    diamondLabel->setText(std::to_string(wallet.diamonds));
    boundDiamondLabel->setText(std::to_string(wallet.boundDiamonds));
    showAccepts();
}

void RewardQuestWindow::updateRefreshTime(float) {
    // The label stands still while a request is out, and also after the automatic one until a new
    // end time arrives.
    if (refreshPending || autoRefreshSent) return;
    std::int64_t left = refreshEnd() - engine::Clock::nowSeconds();
    // Strictly below zero: with an end time of 1000 the label reaches zero at 1000 and the request
    // goes out on a tick from 1001 on.
    if (left < 0 && counterA(entities::CDLIST_BOUNTY_ACCEPT) != 0) {
        // Needed besides refreshPending, which refreshQuest clears: without this flag the next
        // tick would send again for as long as the old end time is still in the list.
        autoRefreshSent = true;
        refreshQuestActive(false);
        left = 0;
    }
    countdownLabel->setText(shared::MachTimer::formatTime(static_cast<int>(left)));
}

// The CD list also holds other counters, so an update counts here only if the refresh end has
// changed. After an automatic refresh for end 1000, an update still showing 1000 changes nothing,
// while one showing 4600 allows the next.
void RewardQuestWindow::onCdListUpdate() {
    const std::int64_t end = refreshEnd();
    if (end == refreshEndTime) return;
    refreshEndTime = end;
    autoRefreshSent = false;
}

// The flag is true for the free and the paid button and false for the countdown, and is passed on
// with the request. A call made while a request is out does nothing.
void RewardQuestWindow::refreshQuestActive(bool byPlayer) {
    if (refreshPending) return;
    engine::log(">>>>>> refreshQuestActive");
    paidButton->setEnabled(false);
    dal::gQuest->csrefreshQuest(byPlayer);
    refreshPending = true;
}

void RewardQuestWindow::onConfirmRefresh(TipBoxState state) {
    if (state == TIPBOX_STATE_CONFIRM) refreshQuestActive(true);
}

void RewardQuestWindow::onMenuClick(engine::Object* sender) {
    if (sender == helpButton) {
        help::HelpWindow::open(help::HELP_REWARD_QUEST);
    } else if (sender == freeButton) {
        if (!refreshPending) refreshQuestActive(true);
    } else if (sender == paidButton) {
        // The balance is checked before the question is asked, and the request goes out only after
        // the player confirms. The window itself takes nothing off the wallet.
        if (hasDiamondsOrToast(kRefreshPrice)) {
            TipBox::confirm(GameUtils::getLocalizedString("quest.reward.refreshs.now.tip"),
                            shared::bind_observer(&RewardQuestWindow::onConfirmRefresh, this, observer), true, 0, false);
        }
    }
    playClickSound();
}

}  // namespace ui::quest
