/*
 * Runs the panel through which a master and a slave deal with each other, from either side. The
 * side is settled once at initialisation in masterView, which decides the pictures, the visible
 * buttons and whether data comes from a cage entry or from the player's own state. Clicks send
 * requests through dal::gSlave, and the outcomes return as events that show a message, refresh the
 * panel or ask the owner to close it. Refreshing also starts the cool-down timer, which covers and
 * disables the six interactions until it reaches zero.
 */
#include "ui/slave/InteractPanle.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Slave.h"
#include "dal/Vip.h"
#include "engine/CharMapLabel.h"
#include "engine/ColorLayer.h"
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

// The code handed to requestHandler when the relation on show has ended.
constexpr unsigned char kRequestClose = 0;
constexpr const char* kFont = "HelveticaNeue";
const entities::VipPrivilegeType kVipInteractions{16};

// One row serves both sides: the pictures differ, while place, VIP rule and reward are shared.
// Image names are stems, to which _n.png and _p.png are added.
struct Interaction {
    const char* slaveImage;
    const char* masterImage;
    float x, y;
    bool vip;
    // Null in the free rows, which is fine because only interactVip reads it, and that is reached
    // for VIP rows alone.
    const char* vipKey;
    // Multiplied by the other party's level: at level 30 the first row gives 30000 and its VIP
    // counterpart 60000.
    std::uint32_t perLevel;
};

// Types 1 to 6: left, middle and right columns, free on top, VIP below.
const std::array<Interaction, InteractPanle::kInteractionCount> kKinds{{
    {"ui/slave/btn_xzgd", "ui/slave/btn_smtz", -300, -75, false, nullptr, 1000},
    {"ui/slave/btn_wjmb", "ui/slave/btn_zjmc", -300, -165, true, "slave_interact_vip_2", 2000},
    {"ui/slave/btn_ffyj", "ui/slave/btn_zhjj", 0, -75, false, nullptr, 43},
    {"ui/slave/btn_kjkr", "ui/slave/btn_kysy", 0, -165, true, "slave_interact_vip_3", 86},
    {"ui/slave/btn_tsjd", "ui/slave/btn_txxl", 300, -75, false, nullptr, 400},
    {"ui/slave/btn_sqjj", "ui/slave/btn_fmcj", 300, -165, true, "slave_interact_vip_1", 800},
}};

struct Reward {
    const char* icon;
    float fromColumn;
    const char* caption;
};
// The order must follow the free rows of kKinds, since onRefresh fills label i from row 2 * i.
const std::array<Reward, 3> kRewards{{{"ui/common/icon_gold_n.png", -90, "interact_get_glod"},
                                      {"ui/common/icon_crystal_n.png", -95, "interact_get_crystal"},
                                      {"ui/common/icon_soul_n.png", -95, "interact_get_soul"}}};
constexpr std::array<float, 3> kColumns{-300, 0, 300};

// Null when the uid is not in the cage. An entry can disappear while the panel is open, so callers
// look it up afresh and check it instead of keeping the pointer.
const entities::CageItem* cageOf(unsigned int uid) { return dal::gSlave->getCageSlaveInfo(uid); }

}  // namespace

// A failed panel is deleted and null returned; a finished one is autoreleased, so the caller must
// add or retain it to keep it.
InteractPanle* InteractPanle::create(unsigned int uid) {
    auto* panel = new InteractPanle();
    if (!panel->initWithPanle(uid)) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool InteractPanle::initWithPanle(unsigned int viewed) {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_SLAVE);
    if (!engine::Node::init()) return false;
    setContentSize(engine::Size(929, 623));
    uid = viewed;
    // Clears the handler, so the owner has to set one after creation; one set earlier would be
    // lost here.
    requestHandler = RequestHandler();
    // Not worked out again later: a change of identity ends in a request to close, not in a
    // rebuilt panel.
    masterView = dal::gSlave->ownState.identity == entities::SlaveItem::Master;
    // For a master whose cage entry is already gone there is nobody to show, so the head is left
    // out; onRefresh asks for closing once the panel enters.
    if (!masterView || cageOf(uid)) initWithHead();
    initWithRelation();
    initWithLayer();
    dal::Slave* service = dal::gSlave;
    service->interactiveEvent.attach(shared::bind_observer(&InteractPanle::onSlaveInteractive, this, observer));
    service->releaseEvent.attach(shared::bind_observer(&InteractPanle::onSlaveRelease, this, observer));
    service->ransomEvent.attach(shared::bind_observer(&InteractPanle::onSlaveRansom, this, observer));
    service->resistEvent.attach(shared::bind_observer(&InteractPanle::onSlaveResist, this, observer));
    // Both kinds of new data lead to the same full refresh, so onRefresh has to bear being called
    // repeatedly.
    service->slaveInfoEvent.attach(shared::bind_observer(&InteractPanle::onRefresh, this, observer));
    service->cageUpdateEvent.attach(shared::bind_observer(&InteractPanle::onRefresh, this, observer));
    // Added after the buttons and rewards so that the cover lies over them.
    initWithCover();
    return true;
}

void InteractPanle::initWithHead() {
    const entities::CageItem* cage = cageOf(uid);
    // A master sees the slave, a slave sees the master. The name binds to the stored record
    // without copying it, so it is used only within this method.
    const entities::UserInfo& shown = masterView && cage ? cage->slave : dal::gSlave->ownState.master;
    engine::Sprite* head = FrameSprite::create("ui/slave/slave_head_bg.png");
    head->setPosition(-350, 95);
    addChild(head);
    const std::string avatar = SlaveUtils::avatarFile(shown.profession, shown.gender);
    avatarButton = Button::create(avatar.c_str(), avatar.c_str(), shared::bind(&InteractPanle::onMenuClick, this));
    avatarButton->setPosition(head->getPosition());
    addChild(avatarButton);
    const char* captions[] = {masterView ? "ui/slave/slave_txt.png" : "ui/slave/master_txt.png",
                              "ui/slave/level_txt.png", "ui/slave/guild_txt.png"};
    const std::string values[] = {shown.nickname, std::to_string(shown.level), shown.guildName};
    const float gaps[] = {10, 20, 10};
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* caption = FrameSprite::create(captions[i]);
        // The three lines stand at 125, 95 and 65.
        caption->setPosition(-250, 125 - 30.0f * i);
        addChild(caption);
        engine::Label* value = SlaveUtils::label(values[i], kFont, 20);
        SlaveUtils::placeBeside(value, caption, gaps[i]);
        addChild(value);
    }
}

void InteractPanle::initWithRelation() {
    // A handler moves on copy: each button gets its own.
    const auto click = [this] { return Button::Handler(shared::bind(&InteractPanle::onMenuClick, this)); };
    // Both sides' controls are built and the last lines choose which are visible, so the pointers
    // are valid in either view.
    resistButton = Scale9Button::create(SlaveUtils::text("slave_btn_txt_resistance"), click(), SCALE9_BUTTON_NORMAL);
    resistButton->setPosition(230, 133);
    addChild(resistButton);
    engine::Label* caption = SlaveUtils::label(SlaveUtils::text("slave_resistance_txt"), kFont, 16);
    // Taken from the button's bounding box, so the button must already have its position.
    caption->setPosition(resistButton->getBoundingBox().minX(), resistButton->getBoundingBox().minY() - 10);
    addChild(caption);
    resistCounter = SlaveUtils::label("", kFont, 16);
    resistCounter->setColor(engine::Rgb{255, 0, 0});
    // The counter is still empty here; onRefresh gives it its text.
    SlaveUtils::placeBeside(resistCounter, caption, 5);
    addChild(resistCounter);
    ransomButton = Scale9Button::create(SlaveUtils::text("slave_btn_txt_ransom"), click(), SCALE9_BUTTON_NORMAL);
    ransomButton->setPosition(230, 57);
    addChild(ransomButton);
    releaseButton = Button::create("ui/slave/slave_btn_release_n.png", "ui/slave/slave_btn_release_p.png", click());
    releaseButton->setPosition(260, 95);
    addChild(releaseButton);
    resistButton->setVisible(!masterView);
    caption->setVisible(!masterView);
    resistCounter->setVisible(!masterView);
    ransomButton->setVisible(!masterView);
    releaseButton->setVisible(masterView);
}

void InteractPanle::initWithLayer() {
    countLabel = SlaveUtils::label("", kFont, 20);
    countLabel->setPosition(-440, 5);
    addChild(countLabel);
    vipCaption = FrameSprite::create("ui/slave/vip_get_txt.png");
    vipCaption->setAnchorPoint(engine::Point(0, 0.5f));
    vipCaption->setPositionY(5);
    vipCaption->setVisible(masterView);
    addChild(vipCaption);
    // A handler moves on copy: each button gets its own.
    const auto click = [this] { return Button::Handler(shared::bind(&InteractPanle::onMenuClick, this)); };
    // The same six places serve both views, and element i stands for interaction type i + 1.
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        const Interaction& kind = kKinds[i];
        const std::string base = masterView ? kind.masterImage : kind.slaveImage;
        interactionButtons[i] = Button::create((base + "_n.png").c_str(), (base + "_p.png").c_str(), click());
        interactionButtons[i]->setPosition(kind.x, kind.y);
        addChild(interactionButtons[i]);
    }
    // Each reward is a chain of icon, caption and number, where only the icon has a fixed place:
    // -390, -95 and 205 across. The caption is placed from the icon and the number from the
    // caption, so the order of these steps matters.
    for (std::size_t i = 0; i < kRewards.size(); ++i) {
        engine::Sprite* icon = FrameSprite::create(kRewards[i].icon);
        icon->setPosition(kColumns[i] + kRewards[i].fromColumn, -235);
        addChild(icon);
        engine::Label* caption = SlaveUtils::label(SlaveUtils::text(kRewards[i].caption), kFont, 18);
        SlaveUtils::placeBeside(caption, icon, 5);
        addChild(caption);
        rewardLabels[i] = SlaveUtils::label("", kFont, 18);
        rewardLabels[i]->setColor(engine::Rgb{255, 255, 0});
        SlaveUtils::placeBeside(rewardLabels[i], caption, 5);
        addChild(rewardLabels[i]);
    }
}

void InteractPanle::initWithCover() {
    // Reaches from -450 to 450 across and from -300 to -10 upwards, which takes in both button
    // rows and the rewards. It only dims them; setInteractionsEnabled is what stops the clicks.
    cover = engine::ColorLayer::create(engine::Rgba(255, 255, 255, 160), 900, 290);
    cover->setPosition(-450, -300);
    cover->setVisible(false);
    addChild(cover);
    coverCaption = FrameSprite::create("ui/slave/interact_cold_txt.png");
    coverCaption->setPosition(-80, -280);
    coverCaption->setVisible(false);
    addChild(coverCaption);
    coverCountdown = DigitLabel::create("00:00:00", "ui/chars/cdlist_time_num.png", 20, 26, '0');
    coverCountdown->setScale(0.8f);
    coverCountdown->setAnchorPoint(engine::Point(0, 0.5f));
    SlaveUtils::placeBeside(coverCountdown, coverCaption, 10);
    coverCountdown->setVisible(false);
    addChild(coverCountdown);
}

void InteractPanle::onEnter() {
    engine::Node::onEnter();
    // Data may have changed between creation and display, so texts and cool-down are filled in
    // here and not during initialisation.
    onRefresh();
}

void InteractPanle::onExit() {
    // Stops the cool-down timer; onEnter starts it again if the time still runs.
    unscheduleAll();
    engine::Node::onExit();
}

// Does nothing without a handler. The handler may drop the panel, so callers either hold a
// Retainer or return without touching a member afterwards.
void InteractPanle::request(unsigned char code) {
    if (requestHandler) requestHandler(code);
}

void InteractPanle::onRefresh() {
    const entities::SlaveItem& own = dal::gSlave->ownState;
    if (masterView) {
        const entities::CageItem* cage = cageOf(uid);
        if (!cage) {
            request(kRequestClose);
            return;
        }
        // Rewards follow the level of the other party: the slave's for a master, the master's for
        // a slave.
        rewardLevel = cage->slave.level;
    } else {
        rewardLevel = own.master.level;
    }
    // The letters give the argument types in order, two unsigned numbers here, so they must change
    // together with the arguments.
    countLabel->setText(GameUtils::formatLocalized("slave_interact_count_txt", "uu", unsigned{own.interactionsLeft},
                                                   SlaveUtils::kInteractionsPerDay));
    // Placed again on each refresh because the width of the count text can change.
    SlaveUtils::placeBeside(vipCaption, countLabel, 20);
    resistCounter->setText(std::to_string(own.resistsLeft) + "/" + std::to_string(SlaveUtils::kResistsPerDay));
    // Rows 0, 2 and 4 are the free interactions, so the labels show the amounts without VIP. At
    // level 50 they read 50000, 2150 and 20000.
    for (std::size_t i = 0; i < rewardLabels.size(); ++i)
        rewardLabels[i]->setText(std::to_string(std::uint32_t{rewardLevel} * kKinds[2 * i].perLevel));
    // A cool-down already over shows no cover and asks for nothing.
    if (cooldownRunning()) {
        // Refreshes can come while the timer runs, so the old one is removed before a new one
        // starts. The direct call afterwards shows the cover at once instead of a second later.
        unschedule(&InteractPanle::updateCooldown);
        schedule(&InteractPanle::updateCooldown, 1.0f);
        updateCooldown(0);
    }
}

// Whether the viewed relation's cool-down still runs; false when the cage entry is gone.
bool InteractPanle::cooldownRunning() {
    if (!masterView) {
        const entities::SlaveItem& own = dal::gSlave->ownState;
        // The time of receipt goes in with the cool-down, which lets the remainder shrink from
        // tick to tick without new data.
        return SlaveUtils::remainingSeconds(own.interactionCooldown, own.receivedAt) > 0;
    }
    const entities::CageItem* cage = cageOf(uid);
    return cage && SlaveUtils::remainingSeconds(cage->interactionCooldown, cage->receivedAt) > 0;
}

// Runs each second and also directly from onRefresh, so the cover, the clock and the buttons
// change together here. The elapsed time argument is ignored, as the remainder is worked out anew
// each time.
void InteractPanle::updateCooldown(float) {
    std::int64_t remaining = 0;
    if (masterView) {
        const entities::CageItem* cage = cageOf(uid);
        // Leaves the cover as it is; closing on a missing entry is left to onRefresh.
        if (!cage) return;
        remaining = SlaveUtils::remainingSeconds(cage->interactionCooldown, cage->receivedAt);
    } else {
        const entities::SlaveItem& own = dal::gSlave->ownState;
        remaining = SlaveUtils::remainingSeconds(own.interactionCooldown, own.receivedAt);
    }
    const bool running = remaining > 0;
    cover->setVisible(running);
    coverCaption->setVisible(running);
    if (coverCountdown) {
        coverCountdown->setVisible(running);
        if (running) coverCountdown->setText(SlaveUtils::clockText(remaining));
    }
    setInteractionsEnabled(!running);
    if (running) return;
    // The timer is stopped before the request goes out, so the end of a cool-down asks for new
    // data once and not every second.
    unschedule(&InteractPanle::updateCooldown);
    dal::gSlave->slaveGetCageUpdate(uid);
}

void InteractPanle::setInteractionsEnabled(bool enabled) {
    for (Button* button : interactionButtons) button->setEnabled(enabled);
}

void InteractPanle::onMenuClick(engine::Object* sender) {
    // A click can lead to the panel being released, so it is held until the handler returns.
    shared::Retainer keep(this);
    const entities::SlaveItem& own = dal::gSlave->ownState;
    // These three act on the relation itself and stay usable when the day's interactions are used
    // up.
    const bool relation = sender == resistButton || sender == ransomButton || sender == releaseButton;
    if (own.interactionsLeft == 0 && !relation) {
        SlaveUtils::toast("slave_interact_count_end");
        return;
    }
    playClickSound();
    if (sender == resistButton) {
        if (own.resistsLeft > 0) {
            dal::gSlave->slaveResist();
        } else {
            // With no resists left the player is offered more, at a price that depends on how
            // often they were bought. Agreeing only buys; resisting takes another click.
            SlaveUtils::offerPurchase("slave_resistance_count", SlaveUtils::resistPrice(own.timesBought),
                                      shared::bind_observer(&InteractPanle::onResistBought, this, observer));
        }
    } else if (sender == ransomButton) {
        SlaveUtils::confirm(SlaveUtils::text("slave_interact_ransom_txt"),
                            shared::bind_observer(&InteractPanle::onRansomConfirmed, this, observer));
    } else if (sender == releaseButton) {
        // If the slave has left the cage meanwhile, the click has no effect beyond its sound.
        if (const entities::CageItem* cage = cageOf(uid))
            SlaveUtils::confirm(SlaveUtils::withName("interact_release_txt", cage->slave.nickname),
                                shared::bind_observer(&InteractPanle::onReleaseConfirmed, this, observer));
    } else if (sender == avatarButton) {
        // Opens the player whose head is shown, which in the slave's view is the master and not
        // uid.
        bag::player::PlayerWindow::open(masterView ? uid : own.master.uid);
    } else {
        // Types start at 1 and the arrays at 0: the third button is type 3 and reads kKinds[2], a
        // free row, so its request is sent at once. VIP rows go through a question first.
        for (std::uint32_t type = 1; type <= kKinds.size(); ++type) {
            if (sender != interactionButtons[type - 1]) continue;
            if (kKinds[type - 1].vip) {
                interactVip(type);
            } else {
                dal::gSlave->slaveInteractive(uid, static_cast<entities::SlaveInteractiveType>(type));
            }
        }
    }
}

// Allowed with the VIP flag and a VIP level that grants privilege 16.
void InteractPanle::interactVip(std::uint32_t type) {
    if (dal::gVip->getPrivilege(kVipInteractions) == 0) {
        SlaveUtils::toast("interact_vip_level4");
        return;
    }
    // The confirmation callback receives only the box state, so the chosen type is kept here until
    // the answer comes.
    vipInteraction = type;
    const Interaction& kind = kKinds[type - 1];
    // The promised amount uses the level from the last refresh: type 2 at level 50 gives 2000 x 50
    // = 100000.
    const std::uint32_t amount = std::uint32_t{rewardLevel} * kind.perLevel;
    SlaveUtils::confirm(GameUtils::formatLocalized("slave_interact_vip_txt", "us", amount, SlaveUtils::text(kind.vipKey)),
                        shared::bind_observer(&InteractPanle::onVipConfirmed, this, observer));
}

void InteractPanle::onVipConfirmed(TipBoxState state) {
    // A state other than confirm sends nothing and leaves the stored type to be overwritten by the
    // next question.
    if (state == TIPBOX_STATE_CONFIRM)
        dal::gSlave->slaveInteractive(uid, static_cast<entities::SlaveInteractiveType>(vipInteraction));
}

void InteractPanle::onResistBought(TipBoxState state) {
    if (state == TIPBOX_STATE_CONFIRM) dal::gSlave->slaveBuyResistTime();
}

void InteractPanle::onRansomConfirmed(TipBoxState state) {
    if (state == TIPBOX_STATE_CONFIRM) dal::gSlave->slaveRansom();
}

void InteractPanle::onReleaseConfirmed(TipBoxState state) {
    if (state == TIPBOX_STATE_CONFIRM) dal::gSlave->slaveRelease(uid);
}

void InteractPanle::onSlaveInteractive(std::uint8_t result, entities::CurrencyType currency, std::uint32_t amount) {
    switch (result) {
    case 0: {
        // Currency 1 is announced as gold, 2 as soul and 4 as crystal; for others the key stays
        // null and the success passes without a message.
        const char* key = currency == 1 ? "slave.gather_res_gold"
                          : currency == 2 ? "slave.gather_res_soul"
                          : currency == 4 ? "slave.gather_res_crystal"
                                          : nullptr;
        if (key) SlaveUtils::toastText(SlaveUtils::withNumber(key, amount));
        break;
    }
    // Result 1 means the relation no longer exists, so the player is told and the panel closes
    // after the answer.
    case 1: showFreed(); break;
    default:
        // Messages are placed by result code, and the first two places are null because 0 and 1
        // have their own cases.
        SlaveUtils::toastFor(result, {nullptr, nullptr, "slave_friend_help_cdTime", "slave_interact_count_end",
                                      "slave_interact_vip_not", "diamond_not_enough", "slave_friend_fight"});
        break;
    }
}

void InteractPanle::onSlaveResist(std::uint8_t result) {
    // The first callback may release the panel while the helper is still running, so it is held
    // for the whole call.
    shared::Retainer keep(this);
    SlaveUtils::showResistResult(result, [this] { request(kRequestClose); }, [this] { showFreed(); });
}

void InteractPanle::onSlaveRansom(std::uint8_t result) {
    // No callback closes directly here: a successful ransom first shows the notice, and onFreed
    // closes once it is answered.
    SlaveUtils::showRansomResult(result, [this] { showFreed(); });
}

void InteractPanle::onSlaveRelease(std::uint8_t result) {
    shared::Retainer keep(this);
    SlaveUtils::showReleaseResult(result, [this] { request(kRequestClose); });
}

// The shared end of a finished relation, reached from interacting, resisting and ransoming.
void InteractPanle::showFreed() {
    SlaveUtils::alertFreed(shared::bind_observer(&InteractPanle::onFreed, this, observer));
}

// The state is ignored because the notice offers no choice that matters: however it is answered,
// the panel asks to be closed.
void InteractPanle::onFreed(TipBoxState) {
    shared::Retainer keep(this);
    request(kRequestClose);
}

}  // namespace ui::slave
