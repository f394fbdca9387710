/*
 * Hosts the chat panel and the add-friend panel under one tab bar and keeps the tab badges and the
 * friend count in step with dal::gFriends. initWithTab builds the children and attaches the
 * observers, then onEnter shows the first tab and, if a uid was given, opens the talk with that
 * player. onBeforeSelectTab decides which panel shows for a tab and refreshes it. Data events come
 * back through onResetNews, onFriendUpdate and onGuildUpdate, which read the current totals again
 * instead of counting changes.
 */
#include "ui/friends/FriendWindow.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Character.h"
#include "dal/Friends.h"
#include "dal/Vip.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "scene/main/NoticeTip.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"
#include "ui/TextCut.h"
#include "ui/TabItem.h"
#include "ui/Tabs.h"
#include "ui/friends/ChatPanel.h"
#include "ui/friends/FriendInfoLayer.h"
#include "ui/friends/FriendsAddPanel.h"

namespace ui::friends {

namespace {

constexpr unsigned kFriendSlotsPrivilege = 10;
constexpr std::size_t kFriendCountBytes = 63;
// The order is shared with badges: entry i names the tab that carries badges[i], and onResetNews
// writes 0 as friends, 1 as private and 2 as guild. addBadges loops over badges.size(), so both
// arrays need the same length.
constexpr unsigned kBadgeTabs[] = {FRIEND_TAB_FRIENDS, FRIEND_TAB_PRIVATE, FRIEND_TAB_GUILD};

// A guild id of 0 means no guild, and a character that isn't there yet counts the same.
bool inGuild() { return dal::gCharacter && dal::gCharacter->selfInfo.guildId != 0; }

}  // namespace

FriendWindow* FriendWindow::open(FriendTabs tab, std::uint32_t uid) {
    return openWindow<FriendWindow>(tab, uid);
}

FriendWindow* FriendWindow::create(FriendTabs tab, std::uint32_t uid) {
    auto* window = new FriendWindow();
    if (!window->initWithTab(tab, uid)) {
        // The window isn't in the autorelease pool yet, so a failed init has to delete it here.
        // Once autoreleased, it must not be deleted by hand.
        delete window;
        return nullptr;
    }
    window->autorelease();
    return window;
}

bool FriendWindow::initWithTab(FriendTabs tab, std::uint32_t uid) {
    windowsType = WINDOW_FRIEND;
    initialTab = tab;
    initialUid = uid;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_FRIEND);
    if (!initWithTitle(FrameSprite::create("ui/friend/title.png"), GameUtils::getLocalizedString("friend.tabs"), tab,
                       nullptr)) {
        return false;
    }
    chatPanel = ChatPanel::create();
    chatPanel->setPosition(-281.5f, -61);
    addChild(chatPanel);
    addPanel = FriendsAddPanel::create();
    addChild(addPanel);
    // This panel belongs to one tab and is tied to it. The chat panel serves four tabs, so
    // onBeforeSelectTab shows and hides it itself.
    associateToTab(addPanel, FRIEND_TAB_ADD);
    if (dal::gCharacter) {
        dal::gCharacter->guildIdEvent.attach(shared::bind_observer(&FriendWindow::onGuildUpdate, this, observer));
    }
    if (dal::gFriends) {
        dal::gFriends->chatEvent.attach(shared::bind_observer(&FriendWindow::onChatReceived, this, observer));
        dal::gFriends->msgCountEvent.attach(shared::bind_observer(&FriendWindow::onResetNews, this, observer));
        dal::gFriends->applyUpdateEvent.attach(shared::bind_observer(&FriendWindow::onResetNews, this, observer));
        dal::gFriends->friendsUpdateEvent.attach(shared::bind_observer(&FriendWindow::onFriendUpdate, this, observer));
        dal::gFriends->getHistoryChat();
    }
    chatPanel->getCard()->sendMessageEvent.attach(shared::bind_observer(&FriendWindow::onSendInfoClick, this, observer));
    addBadges();
    friendCountBackground = FrameSprite::create("ui/friend/num_bg.png");
    friendCountBackground->setPosition(-294.5f, -272);
    addChild(friendCountBackground, 2);
    friendCount = engine::Label::create("", "HelveticaNeue", 22);
    friendCount->setAnchorPoint(engine::Point(0, 0));
    friendCount->setPosition(10, 7);
    friendCountBackground->addChild(friendCount);
    // Hiding the open tab selects another one: everything the selection touches exists by now.
    setTabVisible(FRIEND_TAB_TEAM, false);
    setTabVisible(FRIEND_TAB_GUILD, inGuild());
    // Read back because the hiding above can move the selection. Opened on the guild tab without a
    // guild, the window must not have onEnter show the hidden tab's content.
    initialTab = static_cast<FriendTabs>(getSelectedTab());
    onFriendUpdate();
    return true;
}

void FriendWindow::addBadges() {
    for (std::size_t i = 0; i < badges.size(); ++i) {
        badges[i] = scene::main::NoticeTip::create();
        // Without a tab bar or that tab, the badge hangs on the window instead, so onResetNews can
        // write to all three badges without a null check.
        engine::Node* tab = getTabs() ? getTabs()->getTabByIndex(kBadgeTabs[i]) : nullptr;
        if (tab) {
            badges[i]->AddTo(tab);
            badges[i]->setPosition(badges[i]->getPosition() + engine::Point(113, 5));
        } else {
            addChild(badges[i]);
        }
    }
}

void FriendWindow::onEnter() {
    BigWindow::onEnter();
    onResetNews();
    onBeforeSelectTab(initialTab);
    // Comes after the initial tab is shown: onSendInfoClick may move to the private tab, and
    // showing the initial tab later would put the wrong list back.
    if (initialUid != 0) onSendInfoClick(initialUid);
}

void FriendWindow::onExit() {
    BigWindow::onExit();
    if (!dal::gFriends) return;
    // Closing the window marks new chat as seen. The flag is cleared before the event, so
    // observers that read it find false.
    dal::gFriends->hasNewChat = false;
    dal::gFriends->lastChatEvent.trigger();
}

bool FriendWindow::onBeforeSelectTab(int index) {
    const bool chatTab = index == FRIEND_TAB_WORLD || index == FRIEND_TAB_FRIENDS || index == FRIEND_TAB_GUILD ||
                         index == FRIEND_TAB_PRIVATE;
    chatPanel->setVisible(chatTab);
    if (chatTab) chatPanel->refresh(static_cast<FriendTabs>(index));
    if (index == FRIEND_TAB_GUILD && dal::gFriends) {
        // Opening the guild tab marks its messages as read, and the badges are redrawn at once.
        // The friend and private counts aren't cleared here.
        dal::gFriends->guildMsgCount = 0;
        onResetNews();
    }
    if (index == FRIEND_TAB_ADD) addPanel->refresh();
    friendCountBackground->setVisible(index == FRIEND_TAB_FRIENDS);
    tabEvent.trigger(index);
    return true;
}

void FriendWindow::onResetNews() {
    if (!dal::gFriends) return;
    // Open applications are added to the message count: 3 messages and 2 applications show as 5.
    badges[0]->setNumber(dal::gFriends->getFriendMsgCount(true) + static_cast<std::uint32_t>(dal::gFriends->applies.size()));
    badges[1]->setNumber(dal::gFriends->getFriendMsgCount(false));
    // The count is clamped before the cast, as -1 would turn into 4294967295 on the badge.
    badges[2]->setNumber(static_cast<std::uint32_t>(std::max(0, dal::gFriends->guildMsgCount)));
}

void FriendWindow::onChatReceived(entities::ChatType) { onResetNews(); }

void FriendWindow::onFriendUpdate() {
    const unsigned count = dal::gFriends ? static_cast<unsigned>(dal::gFriends->friends.size()) : 0;
    // The VIP privilege adds places on top of kBaseFriendLimit. Without VIP data the plain base
    // limit is shown.
    const unsigned extra =
        dal::gVip ? dal::gVip->getPrivilege(static_cast<entities::VipPrivilegeType>(kFriendSlotsPrivilege)) : 0;
    friendCount->setText(
        TextCut::head(GameUtils::formatLocalized("friend_limit", "uu", count, kBaseFriendLimit + extra), kFriendCountBytes));
}

void FriendWindow::onGuildUpdate(std::uint32_t guildId) {
    if (guildId != 0) {
        setTabVisible(FRIEND_TAB_GUILD, true);
        return;
    }
    // Leaves the guild tab before hiding it, so the player lands on the world tab rather than
    // wherever hiding would move the selection.
    if (getSelectedTab() == FRIEND_TAB_GUILD && getTabs()) getTabs()->setSelectTab(FRIEND_TAB_WORLD);
    setTabVisible(FRIEND_TAB_GUILD, false);
}

// Opens the talk with one player. The recent partners are updated before the tab switch, and the
// uid is selected last because showing a tab refreshes the chat panel.
void FriendWindow::onSendInfoClick(std::uint32_t uid) {
    if (dal::gFriends) dal::gFriends->updateRecentChatPlayer(uid);
    const int tab = getSelectedTab();
    if (tab == FRIEND_TAB_FRIENDS || tab == FRIEND_TAB_PRIVATE) {
        // Friends and private tabs stay open and only the info card closes; from another tab the
        // window moves to the private one.
        chatPanel->showInfo(false);
    } else if (getTabs()) {
        getTabs()->setSelectTab(FRIEND_TAB_PRIVATE);
    }
    chatPanel->setSelect(uid);
}

}  // namespace ui::friends
