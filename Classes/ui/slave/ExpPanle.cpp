/*
 * Shows a held slave and the ways to draw experience from it: take, work and clean, plus release.
 * The cage is looked up by uid on each use instead of being kept, because it can vanish between
 * events. onRefresh writes the figures last received, a one-second timer adjusts them for elapsed
 * time, and a click runs checks, often a question, and then a request to dal::gSlave. Answers
 * return as events, and when the panel has served its purpose it asks its holder to close it
 * through requestHandler.
 */
#include "ui/slave/ExpPanle.h"

#include "GameUtils.h"
#include "dal/Character.h"
#include "dal/Slave.h"
#include "engine/CharMapLabel.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/CageItem.h"
#include "shared/Retainer.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/DiamondPrice.h"
#include "ui/DigitLabel.h"
#include "ui/FrameSprite.h"
#include "ui/TipBox.h"
#include "ui/bag/player/PlayerWindow.h"
#include "ui/charge/ChargeWindow.h"
#include "ui/slave/SlaveUtils.h"
#include "ui/slave/SlaveWindow.h"

namespace ui::slave {

namespace {

constexpr unsigned char kRequestClose = 2;
constexpr std::uint32_t kHourPrice = 10;
constexpr std::uint32_t kPerLevelMinute = 8;
// Equal to 60 minutes at kPerLevelMinute, so a work order yields what an hour of servitude does.
constexpr std::uint32_t kWorkPerLevel = 480;
constexpr const char* kFont = "HelveticaNeue";
const engine::Rgb kWhite{255, 255, 255};
const engine::Rgb kRed{255, 0, 0};

// Yields null once the slave is no longer held, so callers test it before use.
const entities::CageItem* cageOf(unsigned int uid) { return dal::gSlave->getCageSlaveInfo(uid); }

std::int64_t remainingOf(const entities::CageItem& cage) {
    return SlaveUtils::remainingSeconds(cage.servitudeSeconds, cage.receivedAt);
}

bool capReached() {
    // The level is widened before multiplying, so the product is computed in 64 bits.
    const std::uint64_t cap = std::uint64_t{dal::gCharacter->selfInfo.level} * SlaveWindow::kExperiencePerLevel;
    return dal::gSlave->ownState.experienceToday >= cap;
}

// Narrows for the text helpers. A negative value would wrap to a huge number, so callers first
// make sure that the room is above 0.
unsigned asUnsigned(std::int64_t value) { return static_cast<unsigned>(value); }

}  // namespace

ExpPanle* ExpPanle::create(unsigned int uid) {
    auto* panel = new ExpPanle();
    // A panel that fails to initialise is deleted directly, as it has not been handed to the
    // autorelease pool yet.
    if (!panel->initWithInfo(uid)) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

// A started hour counts in full: 3600 seconds give 1, 3601 give 2, and 0 gives 0.
std::uint32_t ExpPanle::servitudeHours(std::uint32_t seconds) { return seconds / 3600 + (seconds % 3600 ? 1 : 0); }

// Charged by started hours: 5400 seconds round up to 2 hours and cost 20.
std::uint32_t ExpPanle::cleanCost(std::uint32_t seconds) { return servitudeHours(seconds) * kHourPrice; }

// Adds what the slave has earned since the cage data arrived: at level 30, 10 minutes add 30 * 8 *
// 10 = 2400 to the stored experience.
std::uint64_t ExpPanle::estimate(const entities::CageItem& cage, std::uint64_t minutes) {
    return cage.experience + std::uint64_t{cage.slave.level} * kPerLevelMinute * minutes;
}

bool ExpPanle::initWithInfo(unsigned int viewed) {
    if (!engine::Node::init()) return false;
    uid = viewed;
    lastCollect = 0;
    // The holder must set its handler after create, and before the panel enters, since onEnter may
    // already ask for closing.
    requestHandler = RequestHandler();
    // Without a cage nothing is drawn and the label pointers stay null, which is why the refresh
    // and the timer test experienceLabel. The events are attached regardless.
    if (cageOf(uid)) initWithPanle();
    dal::Slave* service = dal::gSlave;
    service->collectExpEvent.attach(shared::bind_observer(&ExpPanle::onSlaveCollectExp, this, observer));
    service->releaseEvent.attach(shared::bind_observer(&ExpPanle::onSlaveRelease, this, observer));
    service->cageUpdateEvent.attach(shared::bind_observer(&ExpPanle::onRefresh, this, observer));
    return true;
}

engine::Label* ExpPanle::captionWithValue(const char* caption, float x, float y, const std::string& value) {
    engine::Sprite* sprite = FrameSprite::create(caption);
    sprite->setPosition(x, y);
    addChild(sprite);
    engine::Label* label = SlaveUtils::label(value, kFont, 20);
    SlaveUtils::placeBeside(label, sprite, 20);
    addChild(label);
    return label;
}

void ExpPanle::initWithPanle() {
    const entities::CageItem& cage = *cageOf(uid);
    // A handler moves on copy: each button gets its own.
    const auto click = [this] { return Button::Handler(shared::bind(&ExpPanle::onMenuClick, this)); };
    engine::Sprite* head = FrameSprite::create("ui/slave/slave_head_bg.png");
    head->setPosition(-350, 95);
    addChild(head);
    const std::string avatar = SlaveUtils::avatarFile(cage.slave.profession, cage.slave.gender);
    avatarButton = Button::create(avatar.c_str(), avatar.c_str(), click());
    avatarButton->setPosition(head->getPosition());
    addChild(avatarButton);
    engine::Sprite* name = FrameSprite::create("ui/slave/slave_txt.png");
    name->setPosition(-250, 125);
    addChild(name);
    engine::Label* nickname = SlaveUtils::label(cage.slave.nickname, kFont, 20);
    SlaveUtils::placeBeside(nickname, name, 10);
    addChild(nickname);
    // Level and guild start empty; onRefresh fills them, as it does the experience and the
    // cleaning cost.
    levelLabel = captionWithValue("ui/slave/level_txt.png", -250, 95, "");
    guildLabel = captionWithValue("ui/slave/guild_txt.png", -250, 65, "");
    releaseButton = Button::create("ui/slave/slave_btn_release_n.png", "ui/slave/slave_btn_release_p.png", click());
    releaseButton->setPosition(260, 95);
    addChild(releaseButton);
    engine::Sprite* workTime = FrameSprite::create("ui/slave/worktime.png");
    workTime->setPosition(-310, 5);
    addChild(workTime);
    countdown = DigitLabel::create("00:00:00", "ui/chars/cdlist_time_num.png", 20, 26, '0');
    countdown->setScale(0.8f);
    countdown->setAnchorPoint(engine::Point(0, 0.5f));
    SlaveUtils::placeBeside(countdown, workTime, 15);
    addChild(countdown);
    engine::Sprite* workExp = FrameSprite::create("ui/slave/workexp.png");
    workExp->setPosition(0, 5);
    addChild(workExp);
    experienceLabel = SlaveUtils::label("", kFont, 18);
    SlaveUtils::placeBeside(experienceLabel, workExp, 15);
    addChild(experienceLabel);
    // The buttons sit 135 below the work time line, at 5 - 135 = -130; their captions follow at
    // -220 and the gain texts at -250.
    buildCollectButtons(workTime->getPositionY() - 135);
}

void ExpPanle::buildCollectButtons(float y) {
    // A handler moves on copy: each button gets its own.
    const auto click = [this] { return Button::Handler(shared::bind(&ExpPanle::onMenuClick, this)); };
    takeButton = Button::create("ui/slave/interact_btn_get_n.png", "ui/slave/interact_btn_get_p.png", click());
    takeButton->setPosition(-295, y);
    addChild(takeButton);
    workButton = Button::create("ui/slave/interact_btn_work_n.png", "ui/slave/interact_btn_work_p.png", click());
    workButton->setPosition(0, y);
    addChild(workButton);
    cleanButton = Button::create("ui/slave/interact_btn_clean_n.png", "ui/slave/interact_btn_clean_p.png", click());
    cleanButton->setPosition(295, y);
    addChild(cleanButton);
    const float captions = y - 90;
    captionWithValue("ui/slave/interact_cd_txt.png", -325, captions, SlaveUtils::withNumber("interact_cd", 1));
    captionWithValue("ui/slave/interact_fh_txt.png", -30, captions, SlaveUtils::withNumber("interact_fh", 10));
    cleanCostLabel = captionWithValue("ui/slave/interact_fh_txt.png", 265, captions, "");
    const char* gains[] = {"interact_get_exp", "interact_get_one_half_exp", "interact_get_n_half_exp"};
    // Each column is 30 to the left of its button, in line with the captions above: -295 - 30 =
    // -325.
    const float columns[] = {-325, -30, 265};
    for (int i = 0; i < 3; ++i) {
        engine::Label* gain = engine::Label::create(SlaveUtils::text(gains[i]), kFont, 16, engine::Size(224, 0),
                                                    engine::TextHAlignment::Left);
        gain->setPosition(columns[i], captions - 30);
        addChild(gain);
    }
}

void ExpPanle::onEnter() {
    engine::Node::onEnter();
    // Fills the labels at once, as the timer first ticks a second later.
    onRefresh();
    startCountdown();
}

void ExpPanle::onExit() {
    // Cleared on leaving, so that an answer arriving afterwards finds no handler to call. A panel
    // that enters again needs its handler set anew.
    requestHandler = RequestHandler();
    unscheduleAll();
    engine::Node::onExit();
}

void ExpPanle::request(unsigned char code) {
    if (requestHandler) requestHandler(code);
}

void ExpPanle::startCountdown() {
    // Removes a running timer first, so that a restart after a collect leaves a single one.
    unschedule(&ExpPanle::updateCountdown);
    schedule(&ExpPanle::updateCountdown, 1.0f);
}

void ExpPanle::showExperience(const std::string& text, bool capped) {
    if (!experienceLabel) return;
    // At the daily cap the amount gives way to a fixed red notice; below it the colour must be set
    // back to white, since the label is reused.
    experienceLabel->setText(capped ? SlaveUtils::text("interact_exp_max") : text);
    experienceLabel->setColor(capped ? kRed : kWhite);
}

void ExpPanle::onRefresh() {
    const entities::CageItem* cage = cageOf(uid);
    // The slave was released or lost: there is nothing left to show, so the holder is asked to
    // close the panel.
    if (!cage) {
        if (countdown) countdown->setText("00:00:00");
        request(kRequestClose);
        return;
    }
    if (!experienceLabel) return;
    // Shows the time as received, without the seconds elapsed since; the next tick subtracts them.
    if (countdown) countdown->setText(SlaveUtils::clockText(cage->servitudeSeconds));
    showExperience(std::to_string(cage->experience), capReached());
    levelLabel->setText(std::to_string(cage->slave.level));
    guildLabel->setText(cage->slave.guildName);
    cleanCostLabel->setText(SlaveUtils::withNumber("interact_fh", cleanCost(cage->servitudeSeconds)));
}

void ExpPanle::updateCountdown(float) {
    const entities::CageItem* cage = cageOf(uid);
    if (!cage || !experienceLabel) return;
    // Uses the servitude as received, not the remaining time, to match the cost that clean
    // computes.
    cleanCostLabel->setText(SlaveUtils::withNumber("interact_fh", cleanCost(cage->servitudeSeconds)));
    const std::int64_t remaining = remainingOf(*cage);
    if (remaining > 0) {
        if (countdown) countdown->setText(SlaveUtils::clockText(remaining));
        // Counts full minutes, so 119 elapsed seconds show the gain of 1 minute.
        const auto minutes = static_cast<std::uint64_t>(SlaveUtils::elapsedSeconds(cage->receivedAt) / 60);
        showExperience(std::to_string(estimate(*cage, minutes)), capReached());
        return;
    }
    // The timer stops before the end is announced, so the update request and the alert are not
    // repeated each second.
    unschedule(&ExpPanle::updateCountdown);
    dal::gSlave->slaveGetCageUpdate(uid);
    if (countdown) countdown->setText("00:00:00");
    TipBox::alert(SlaveUtils::withName("slave_interact_cdtime_end_master", cage->slave.nickname).c_str(), true, 0,
                  false);
}

// What may still be gained today. It is signed because experienceToday can exceed the cap; callers
// treat 0 and below as full before casting to unsigned.
std::int64_t ExpPanle::dailyRoom() const {
    const std::int64_t cap = std::int64_t{dal::gCharacter->selfInfo.level} * SlaveWindow::kExperiencePerLevel;
    return cap - std::int64_t{dal::gSlave->ownState.experienceToday};
}

void ExpPanle::onMenuClick(engine::Object* sender) {
    shared::Retainer keep(this);
    // Null when the slave is gone: release and take then do nothing, while work and clean get the
    // null and decide themselves. The avatar needs just the uid.
    const entities::CageItem* cage = cageOf(uid);
    if (sender == releaseButton) {
        if (cage)
            SlaveUtils::confirm(SlaveUtils::withName("interact_release_txt", cage->slave.nickname),
                                shared::bind_observer(&ExpPanle::onReleaseConfirmed, this, observer));
    } else if (sender == takeButton) {
        if (cage) take(*cage);
    } else if (sender == workButton) {
        work(cage);
    } else if (sender == cleanButton) {
        clean(cage);
    } else if (sender == avatarButton) {
        bag::player::PlayerWindow::open(uid);
    }
    playClickSound();
}

void ExpPanle::take(const entities::CageItem& cage) {
    if (cage.servitudeSeconds == 0) {
        SlaveUtils::toast("interact_cd_end");
        return;
    }
    const std::int64_t room = dailyRoom();
    if (room <= 0) {
        SlaveUtils::toast("interact_exp_max");
        return;
    }
    // Rounds minutes up, unlike the label: 61 seconds count as 2. The estimate errs on the high
    // side, so the player is asked rather than surprised by a cut at the cap.
    const auto minutesUp = static_cast<std::uint64_t>((SlaveUtils::elapsedSeconds(cage.receivedAt) + 59) / 60);
    if (static_cast<std::uint64_t>(room) < estimate(cage, minutesUp)) {
        askCollect(SlaveUtils::withNumber("interact_get_max2", asUnsigned(room)), entities::SLAVE_EXP_TAKE);
    } else {
        // Taking within the daily room costs nothing extra to lose, so it is sent without a
        // question.
        collect(entities::SLAVE_EXP_TAKE);
    }
}

void ExpPanle::work(const entities::CageItem* cage) {
    // Diamonds and daily room are checked before the cage, so a player short of diamonds gets the
    // charge offer even if the slave is gone.
    if (!hasDiamonds(kWorkPrice)) {
        charge::ChargeWindow::offer();
        return;
    }
    const std::int64_t room = dailyRoom();
    if (room <= 0) {
        SlaveUtils::toast("interact_exp_max");
        return;
    }
    if (!cage) return;
    // At level 30 the gain is 30 * 480 = 14400; with 10000 of room left the question names 10000
    // instead.
    const std::uint32_t gain = std::uint32_t{cage->slave.level} * kWorkPerLevel;
    const std::string question =
        room < gain ? GameUtils::formatLocalized("interact_get_max", "uu", asUnsigned(room), kWorkPrice)
                    : GameUtils::formatLocalized("interact_get_exp_tip", "uuu", kWorkPrice, gain, 0u);
    askCollect(question, entities::SLAVE_EXP_WORK);
}

void ExpPanle::clean(const entities::CageItem* cage) {
    if (!cage || cage->servitudeSeconds == 0) {
        SlaveUtils::toast("interact_cd_end");
        return;
    }
    // The price is computed before the daily room is looked at, because the diamonds must cover it
    // first.
    const std::uint32_t cost = cleanCost(cage->servitudeSeconds);
    if (!hasDiamonds(cost)) {
        charge::ChargeWindow::offer();
        return;
    }
    const std::int64_t room = dailyRoom();
    if (room <= 0) {
        SlaveUtils::toast("interact_exp_max");
        return;
    }
    // Pays the started hours in full, as the cost does: 5400 seconds at level 30 give 2 * 60 * 30
    // * 8 = 28800. The 64-bit start keeps the product from overflowing early.
    const std::uint64_t gain =
        std::uint64_t{servitudeHours(cage->servitudeSeconds)} * 60 * cage->slave.level * kPerLevelMinute;
    const std::string question =
        static_cast<std::uint64_t>(room) < gain
            ? GameUtils::formatLocalized("interact_get_max", "uu", asUnsigned(room), cost)
            : GameUtils::formatLocalized("interact_get_exp_tip", "uuu", cost, static_cast<unsigned>(gain), 0u);
    askCollect(question, entities::SLAVE_EXP_CLEAN);
}

void ExpPanle::askCollect(const std::string& question, entities::SlaveExpCollectType type) {
    // One slot holds the type until the answer comes, so a newer question replaces the type of an
    // older one.
    pendingCollect = type;
    SlaveUtils::confirm(question, shared::bind_observer(&ExpPanle::onCollectConfirmed, this, observer));
}

void ExpPanle::onCollectConfirmed(TipBoxState state) {
    if (state == TIPBOX_STATE_CONFIRM) collect(pendingCollect);
}

// Every collect sent records its type, so that the answer knows a clean from a take.
void ExpPanle::collect(entities::SlaveExpCollectType type) {
    lastCollect = static_cast<std::uint8_t>(type);
    dal::gSlave->slaveCollectExp(uid, type);
}

void ExpPanle::onReleaseConfirmed(TipBoxState state) {
    if (state == TIPBOX_STATE_CONFIRM) dal::gSlave->slaveRelease(uid);
}

void ExpPanle::onSlaveCollectExp(std::uint8_t result, std::uint32_t amount) {
    shared::Retainer keep(this);
    switch (result) {
    case 0: {
        SlaveUtils::toastText(SlaveUtils::withNumber("slave_get_exp", amount));
        // A servitude already over restarts nothing: its end was announced.
        const entities::CageItem* cage = cageOf(uid);
        // The timer may have stopped at zero, so it is started again when the cage still has time
        // to run.
        if (cage && remainingOf(*cage) > 0) startCountdown();
        // The answer carries no collect type, so the one recorded at sending decides. A clean ends
        // the view of this slave, while take and work keep it open.
        if (lastCollect == entities::SLAVE_EXP_CLEAN) request(kRequestClose);
        break;
    }
    default:
        SlaveUtils::toastFor(result, {nullptr, "impose.waiting", "diamond_not_enough", "slave_friend_fight",
                                      "interact_exp_max"});
        break;
    }
}

void ExpPanle::onSlaveRelease(std::uint8_t result) {
    shared::Retainer keep(this);
    // The close request is passed as a callback, leaving it to the shared result display to decide
    // when to run it; the retainer above keeps the panel alive if the holder drops it meanwhile.
    SlaveUtils::showReleaseResult(result, [this] { request(kRequestClose); });
}

}  // namespace ui::slave
