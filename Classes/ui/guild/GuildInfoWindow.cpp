/*
 * Runs the guild home window, with a help button, a badge counting the entries waiting in
 * verifyItems and one tab node at a time. onBeforeSelectTab removes the current tab and builds the
 * chosen one afresh, and touches go on to the members tab while it exists. Once its transition
 * ends, the window joins the GuildUtils registry and reports the home as entered; onExit takes
 * both back, with holdsHomeFlag keeping the two reports paired.
 */
#include "ui/guild/GuildInfoWindow.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Guild.h"
#include "dal/Novice.h"
#include "engine/Sprite.h"
#include "entities/GuildMember.h"
#include "scene/main/NoticeTip.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"
#include "ui/guild/GuildBuilding.h"
#include "ui/guild/GuildHelp.h"
#include "ui/guild/GuildMember.h"
#include "ui/guild/GuildUtils.h"
#include "ui/weaknovice/NoviceGuildDonate.h"

namespace ui::guild {

namespace {

constexpr int kHomeTab = 0;
constexpr int kMembersTab = 1;
constexpr float kGuideDelay = 0.1f;

}  // namespace

GuildInfoWindow* GuildInfoWindow::open() { return openWindow<GuildInfoWindow>(); }

GuildInfoWindow* GuildInfoWindow::create() { return engine::createAutoreleased<GuildInfoWindow>(); }

bool GuildInfoWindow::init() {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    if (!initWithTitle("ui/guild/guild_title.png", GameUtils::getLocalizedString("guild.tabs"), kHomeTab, nullptr))
        return false;
    helpButton = Button::create(FrameSprite::create("ui/common/btn_help.png"), FrameSprite::create("ui/common/btn_help.png"),
                                shared::bind(&GuildInfoWindow::onHelp, this));
    helpButton->setClickRegionFactor(1.5f, DIRECTION_CENTER);
    helpButton->setPosition(320, 212);
    addChild(helpButton);
    // The holder separates two reasons to hide the badge: tab changes switch the holder, the
    // player's duty switches the badge itself, and neither undoes the other.
    badgeHolder = engine::Node::create();
    badgeHolder->setContentSize(engine::Size(20, 20));
    badgeHolder->setPosition(-150, 230);
    addChild(badgeHolder);
    badge = scene::main::NoticeTip::create()->AddTo(badgeHolder);
    if (dal::gGuild)
        dal::gGuild->guildVerifyBadgeEvent.attach(shared::bind_observer(&GuildInfoWindow::onVerifyCount, this, observer));
    // Sets the first number from the list already held, since the event has not fired for this
    // window yet.
    onVerifyCount();
    // Needs badgeHolder to exist, because the tab change sets its visibility.
    onBeforeSelectTab(kHomeTab);
    return true;
}

// Counts the waiting entries, or 0 without guild data. Hiding comes after setNumber so that it has
// the last word for duties below officer, which have larger values.
void GuildInfoWindow::onVerifyCount() {
    badge->setNumber(dal::gGuild ? static_cast<std::uint32_t>(dal::gGuild->verifyItems.size()) : 0);
    const entities::GuildMember* own = GuildUtils::ownMember();
    if (own && own->duty > entities::GUILD_DUTY_OFFICER) badge->setVisible(false);
}

// Both pointers must be cleared along with the nodes: the touch methods test membersTab, and a
// stale one would lead them into a removed tab.
void GuildInfoWindow::removeTabNode() {
    if (homeTab) removeChild(homeTab, true);
    if (membersTab) removeChild(membersTab, true);
    homeTab = nullptr;
    membersTab = nullptr;
}

// An unknown index is refused before anything is removed, so the current tab stays. Choosing the
// tab already shown rebuilds it.
bool GuildInfoWindow::onBeforeSelectTab(int index) {
    if (index != kHomeTab && index != kMembersTab) return false;
    removeTabNode();
    if (index == kHomeTab) {
        homeTab = GuildBuilding::create();
        // Lets a facility row or the donate button inside the tab close this whole window.
        homeTab->attach(shared::bind_observer(&GuildInfoWindow::onClose, this, observer));
        addChild(homeTab);
    } else {
        membersTab = GuildMember::create();
        addChild(membersTab);
    }
    badgeHolder->setVisible(index == kHomeTab);
    return BigWindow::onBeforeSelectTab(index);
}

void GuildInfoWindow::onEnter() {
    BigWindow::onEnter();
    // The guide is scheduled only while its step is not yet done, and after a short delay so that
    // this window has entered before the guide is shown for it.
    if (dal::gNovice && !dal::gNovice->checkWeakNovice(dal::WEAK_NOVICE_GUILD_DONATE))
        scheduleOnce(&GuildInfoWindow::showDonateGuide, kGuideDelay);
}

void GuildInfoWindow::showDonateGuide(float) {
    // The guide puts itself on the running scene, above this window.
    if (weaknovice::NoviceGuildDonate* guide = weaknovice::NoviceGuildDonate::create()) guide->show(this);
}

void GuildInfoWindow::onEnterTransitionFinished() {
    BigWindow::onEnterTransitionFinished();
    GuildUtils::sharedGuildUtils()->registerWindow(this);
    // Reports the entry once per stay, even if the transition callback comes again before onExit.
    if (holdsHomeFlag) return;
    holdsHomeFlag = true;
    GuildUtils::listOrHomeEntered();
}

void GuildInfoWindow::onExit() {
    // A scene change or closing every window leaves no freed home in the registry.
    GuildUtils::sharedGuildUtils()->unRegisterWindow(this);
    // A window that leaves before its transition finished never reported an entry, so it must not
    // report an exit either.
    if (holdsHomeFlag) GuildUtils::listOrHomeExited();
    holdsHomeFlag = false;
    BigWindow::onExit();
}

// On this path the window is unregistered here, again in closeWindow and again in onExit, so
// unRegisterWindow has to accept a window that is no longer listed.
void GuildInfoWindow::onClose() {
    GuildUtils::sharedGuildUtils()->unRegisterWindow(this);
    closeWindow(true);
}

void GuildInfoWindow::closeWindow(bool) {
    GuildUtils::sharedGuildUtils()->unRegisterWindow(this);
    BigWindow::closeWindow(true);
}

void GuildInfoWindow::onHelp(engine::Object*) {
    playClickSound();
    GuildHelp::open();
}

// With the members tab up, that tab decides whether to take the touch; otherwise the window claims
// it itself.
bool GuildInfoWindow::onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) {
    if (membersTab) return membersTab->onTouchBegan(touch, event);
    return true;
}

// Tests the pointer anew, as the tab may have been replaced since the touch began. The two methods
// below do the same.
void GuildInfoWindow::onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) {
    if (membersTab) membersTab->onTouchMoved(touch, event);
}

void GuildInfoWindow::onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) {
    if (membersTab) membersTab->onTouchEnded(touch, event);
}

void GuildInfoWindow::onTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) {
    if (membersTab) membersTab->onTouchCancelled(touch, event);
}

}  // namespace ui::guild
