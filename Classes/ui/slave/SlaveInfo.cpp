/*
 * Shows a captive player the master's details, the time left and the buttons for work, resist and
 * ransom. The owner calls create, sets the handlers, then calls initWithItem to build the widgets
 * and start a one-second countdown, and last updateItem to fill the resist counter. Clicks meet in
 * onMenuClick, which reports a code to the owner and, for resist and ransom, also talks to the
 * service directly or after a confirmation. When the time runs out, the countdown stops itself and
 * announces the end.
 */
#include "ui/slave/SlaveInfo.h"

#include "SpriteFrameMgr.h"
#include "dal/Character.h"
#include "dal/Slave.h"
#include "engine/CharMapLabel.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "shared/Retainer.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/DigitLabel.h"
#include "ui/FrameSprite.h"
#include "ui/Scale9Button.h"
#include "ui/TipBox.h"
#include "ui/bag/player/PlayerWindow.h"
#include "ui/slave/SlaveUtils.h"

namespace ui::slave {

namespace {

// Sent to the owner through reportHandler; SlaveCage acts on 5 and ignores 6 and 7.
enum Report : unsigned char { REPORT_WORK = 5, REPORT_RESIST = 6, REPORT_RANSOM = 7 };

constexpr const char* kFont = "HelveticaNeue";
const engine::Rgb kRed{255, 0, 0};

// The caption must already have its final position, because the value is placed relative to it
// once and does not follow later moves.
engine::Label* valueBeside(engine::Node* parent, engine::Node* caption, const std::string& text) {
    engine::Label* value = SlaveUtils::label(text, kFont, 20);
    SlaveUtils::placeBeside(value, caption, 10);
    parent->addChild(value);
    return value;
}

// Centred gap points beyond the anchor's right edge, on its height.
void centreBeside(engine::Node* node, const engine::Node* anchor, float gap) {
    node->setPosition(anchor->getBoundingBox().maxX() + gap, anchor->getPositionY());
}

}  // namespace

SlaveInfo* SlaveInfo::create() { return engine::createAutoreleased<SlaveInfo>(); }

void SlaveInfo::initWithItem() {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    setContentSize(engine::Size(890, 226));
    const entities::SlaveItem& own = dal::gSlave->ownState;
    // Copied so that the avatar click and the end of servitude still refer to this master if
    // ownState changes while the panel is up.
    masterUid = own.master.uid;
    engine::Sprite* head = FrameSprite::create("ui/slave/slave_head_bg.png");
    head->setPosition(-350, 95);
    addChild(head);
    const std::string avatar = SlaveUtils::avatarFile(own.master.profession, own.master.gender);
    avatarButton = Button::create(avatar.c_str(), avatar.c_str(), shared::bind(&SlaveInfo::onMenuClick, this));
    avatarButton->setPosition(head->getPosition());
    addChild(avatarButton);
    buildCaptions();
    buildButtons();
    // Until the first tick the label shows the 00:00:00 it was created with.
    schedule(&SlaveInfo::updateCountdown, 1.0f);
}

void SlaveInfo::buildCaptions() {
    const entities::SlaveItem& own = dal::gSlave->ownState;
    engine::Sprite* master = FrameSprite::create("ui/slave/master_txt.png");
    master->setPosition(-250, 125);
    addChild(master);
    valueBeside(this, master, own.master.nickname);
    engine::Sprite* guild = FrameSprite::create("ui/slave/guild_txt.png");
    guild->setPosition(-250, 95);
    addChild(guild);
    valueBeside(this, guild, own.master.guildName);
    engine::Sprite* time = FrameSprite::create("ui/slave/cd_txt.png");
    time->setPosition(-250, 65);
    addChild(time);
    countdown = DigitLabel::create("00:00:00", "ui/chars/cdlist_time_num.png", 20, 26, '0');
    countdown->setAnchorPoint(engine::Point(0, 0.5f));
    SlaveUtils::placeBeside(countdown, time, 10);
    addChild(countdown);
}

void SlaveInfo::buildButtons() {
    // A handler moves on copy: each button gets its own.
    const auto click = [this] { return Scale9Button::Handler(shared::bind(&SlaveInfo::onMenuClick, this)); };
    workButton = Scale9Button::create(SlaveUtils::text("slave_btn_txt_work"), click(), SCALE9_BUTTON_NORMAL);
    workButton->setPosition(-190, 0);
    addChild(workButton);
    resistButton = Scale9Button::create(SlaveUtils::text("slave_btn_txt_resistance"), click(), SCALE9_BUTTON_NORMAL);
    // Adding half the button's own width keeps the gap between the edges at 100 whatever the
    // caption length. If the work button ends at -130 and this one is 120 wide, its centre is -130
    // + 100 + 60 = 30 and its left edge -30.
    resistButton->setPosition(workButton->getBoundingBox().maxX() + 100 + resistButton->getContentSize().width / 2, 0);
    addChild(resistButton);
    ransomButton = Scale9Button::create(SlaveUtils::text("slave_btn_txt_ransom"), click(), SCALE9_BUTTON_NORMAL);
    ransomButton->setPosition(resistButton->getBoundingBox().maxX() + 120 + ransomButton->getContentSize().width / 2, 0);
    addChild(ransomButton);
    const engine::Rect resist = resistButton->getBoundingBox();
    resistCaption = engine::Label::create(SlaveUtils::text("slave_resistance_txt"), kFont, 16);
    resistCaption->setPosition(resist.midX() - 20, resist.minY() - 10);
    addChild(resistCaption);
    // Created empty and without a position; updateItem supplies both.
    resistCounter = engine::Label::create("", kFont, 16);
    resistCounter->setColor(kRed);
    addChild(resistCounter);
    // A label of its own, so that the bracket does not take the counter's red and can move when
    // the counter's width changes.
    closingMark = engine::Label::create(")", kFont, 16);
    addChild(closingMark);
}

// Rewrites the counter after a change without rebuilding the panel. It needs the labels from
// buildButtons, so initWithItem must have run.
void SlaveInfo::updateItem() {
    const entities::SlaveItem& own = dal::gSlave->ownState;
    resistCounter->setText(std::to_string(own.resistsLeft) + "/" + std::to_string(SlaveUtils::kResistsPerDay));
    centreBeside(resistCounter, resistCaption, 15);
    // Must follow the two lines above: the mark is placed from the counter's right edge, which
    // depends on its new text and position.
    centreBeside(closingMark, resistCounter, 10);
}

void SlaveInfo::onExit() {
    // The timer is started only in initWithItem, so this panel does not resume counting if it
    // enters again. SlaveCage builds a new panel each time it enters.
    unscheduleAll();
    engine::Node::onExit();
}

// remaining = servitude − (now − receipt); the end stops the count, asks for the master's cage
// and alerts, once per servitude.
void SlaveInfo::updateCountdown(float) {
    const entities::SlaveItem& own = dal::gSlave->ownState;
    const std::int64_t remaining = SlaveUtils::remainingSeconds(own.servitudeSeconds, own.receivedAt);
    // With 3600 seconds of servitude received 600 seconds ago, 3000 remain and the text is
    // updated. At exactly 0 the servitude counts as over.
    if (remaining > 0) {
        if (countdown) countdown->setText(SlaveUtils::clockText(remaining));
        return;
    }
    unschedule(&SlaveInfo::updateCountdown);
    if (countdown) countdown->setText("00:00:00");
    // The mark lives in the service, not in the panel, because a refresh creates new panels whose
    // countdowns also reach the end. A panel for the same master then stops here without a second
    // alert.
    if (dal::gSlave->endAnnouncedMaster == masterUid) return;
    // Set before the request below, so a panel rebuilt in response to it already finds the end
    // announced.
    dal::gSlave->endAnnouncedMaster = masterUid;
    dal::gSlave->slaveGetCageUpdate(masterUid);
    TipBox::alert(SlaveUtils::text("slave_interact_cdtime_end_slave"), endHandler, true, 0, false);
}

void SlaveInfo::report(unsigned char code) {
    // Passes the player's own uid, not the master's; without a handler the report is dropped.
    if (reportHandler) reportHandler(code, dal::gCharacter->selfInfo.uid);
}

void SlaveInfo::onMenuClick(engine::Object* sender) {
    // A report may close the window that holds the panel.
    shared::Retainer keep(this);
    playClickSound();
    if (sender == workButton) {
        report(REPORT_WORK);
    } else if (sender == resistButton) {
        report(REPORT_RESIST);
        // Read after the report, so the choice rests on the state at this point. With resists left
        // the request goes out at once; with none, the player is offered a purchase at a price
        // that depends on how many were bought before.
        const entities::SlaveItem& own = dal::gSlave->ownState;
        if (own.resistsLeft > 0) {
            dal::gSlave->slaveResist();
        } else {
            SlaveUtils::offerPurchase("slave_resistance_count", SlaveUtils::resistPrice(own.timesBought),
                                      shared::bind_observer(&SlaveInfo::onBuyResistConfirmed, this, observer));
        }
    } else if (sender == ransomButton) {
        // The ransom is only requested from the confirmation callback; the report that follows
        // goes out whether or not the player agrees.
        SlaveUtils::confirm(SlaveUtils::text("slave_interact_ransom_txt"),
                            shared::bind_observer(&SlaveInfo::onRansomConfirmed, this, observer));
        report(REPORT_RANSOM);
    } else if (sender == avatarButton) {
        bag::player::PlayerWindow::open(masterUid);
    }
}

void SlaveInfo::onBuyResistConfirmed(TipBoxState state) {
    // Any other way of closing the box sends nothing. A purchase does not resist by itself: the
    // player has to press the button again.
    if (state == TIPBOX_STATE_CONFIRM) dal::gSlave->slaveBuyResistTime();
}

void SlaveInfo::onRansomConfirmed(TipBoxState state) {
    if (state == TIPBOX_STATE_CONFIRM) dal::gSlave->slaveRansom();
}

}  // namespace ui::slave
