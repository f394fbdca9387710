/*
 * Runs the friends window: a table of players on the left, and on the right either the chat or the
 * card of the selected player. refresh switches the tab, and onFriendsUpdate rebuilds the rows
 * from the shared friend and guild data, drops a selection that is gone and redraws the rest. The
 * selection is kept as a uid or as the applications flag, not as a pointer, and is looked up again
 * at each use. updateChat and updateSendState bring the right side in line with it, so they follow
 * changes of selection, text or data.
 */
#include "ui/friends/ChatPanel.h"

#include <algorithm>

#include "GameUtils.h"
#include "dal/Character.h"
#include "dal/Friends.h"
#include "dal/Guild.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "engine/TouchDispatcher.h"
#include "entities/Enums.h"
#include "entities/FriendInfo.h"
#include "entities/GuildMember.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/FrameSprite.h"
#include "ui/TextCut.h"
#include "ui/friends/ChatItemList.h"
#include "ui/friends/FriendInfoLayer.h"
#include "ui/friends/FriendItem.h"
#include "ui/friends/FriendLookup.h"

namespace ui::friends {

namespace {

constexpr int kTouchPriority = -128;
constexpr std::size_t kTitleBytes = 127;
constexpr float kChatListY = 16;
// The applications use a taller view than the chat, so updateChat also moves the list down for
// them.
constexpr float kApplicationsListY = -57;
const engine::Size kTableView(200, 450);
const engine::Size kCellSize(316, 90);

}  // namespace

ChatPanel* ChatPanel::create() { return engine::createAutoreleased<ChatPanel>(); }

// The stem is completed to the normal and pressed frames: "ui/friend/main/info_btn" gives
// "info_btn_n.png" and "info_btn_p.png" in the same folder. The buttons share onMenuHandler, which
// tells them apart by sender.
Button* ChatPanel::makeButton(const char* stem, float x, float y) {
    const std::string base(stem);
    Button* button = Button::create(FrameSprite::create(base + "_n.png"), FrameSprite::create(base + "_p.png"),
                                    shared::bind(&ChatPanel::onMenuHandler, this));
    button->setPosition(x, y);
    return button;
}

bool ChatPanel::init() {
    if (!engine::Layer::init()) return false;
    engine::Sprite* listBackground = FrameSprite::create("ui/friend/main/list_bg.png");
    listBackground->setPosition(-53, 0);
    addChild(listBackground);
    table = engine::TableView::create(this, kTableView);
    table->setDirection(engine::ScrollDirection::Vertical);
    table->setVerticalFillOrder(engine::TableFillOrder::TopDown);
    table->setDelegate(this);
    table->setPosition(-155, -222);
    // Touches come through the handler that onEnter registers, so the table's own handling is off.
    table->setTouchEnabled(false);
    addChild(table);

    titleBar = FrameSprite::create("ui/friend/main/info_bg.png");
    titleBar->setPosition(392, 206);
    addChild(titleBar);
    const engine::Size bar = titleBar->getContentSize();
    titleLabel = engine::Label::create("", "HelveticaNeue-Bold", 20, engine::Size(bar.width, 0), engine::TextHAlignment::Center);
    titleLabel->setAnchorPoint(engine::Point(0, 0));
    titleLabel->setPosition(0, bar.height / 2 - 13);
    titleBar->addChild(titleLabel);
    infoButton = makeButton("ui/friend/main/info_btn", 0, bar.height / 2 - 2);
    returnButton = makeButton("ui/friend/main/return_btn", 0, bar.height / 2 - 2);
    banButton = makeButton("ui/friend/main/screen_btn", 0, bar.height / 2 - 2);
    unbanButton = makeButton("ui/friend/main/cancel_screen_btn", 0, bar.height / 2 - 2);
    // These two share the right end of the bar and the next two the left end. That works because
    // showInfo shows at most one of each pair.
    for (Button* button : {infoButton, returnButton}) {
        button->setPositionX(bar.width - button->getContentSize().width / 2);
        button->setVisible(false);
        titleBar->addChild(button);
    }
    for (Button* button : {banButton, unbanButton}) {
        button->setPositionX(button->getContentSize().width / 2);
        button->setVisible(false);
        titleBar->addChild(button);
    }

    engine::Sprite* chatBackground = FrameSprite::create("ui/friend/main/chat_bg.png");
    chatBackground->setPosition(396, -1);
    addChild(chatBackground);
    chatList = ChatItemList::create();
    chatList->setPosition(398, kChatListY);
    addChild(chatList);
    card = FriendInfoLayer::create();
    card->setPosition(60, -237.5f);
    card->setVisible(false);
    addChild(card);

    input = engine::EditBox::create(engine::Size(560, 50), engine::NineSlice::createWithFrameName("ui/friend/main/input_bg.png"));
    input->setFont("HelveticaNeue", 20);
    input->setMaxLength(kInputLimit);
    input->setReturnType(engine::EditBoxReturnType::Send);
    input->setTouchPriority(kTouchPriority);
    input->setDelegate(this);
    input->setPosition(305, -200);
    addChild(input);
    sendButton = Button::create(FrameSprite::create("ui/friend/main/send_btn_n.png"),
                                FrameSprite::create("ui/friend/main/send_btn_p.png"),
                                FrameSprite::createGray("ui/friend/main/send_btn_n.png"),
                                shared::bind(&ChatPanel::onMenuHandler, this));
    sendButton->setPosition(636, -198);
    addChild(sendButton);

    // The events are attached only here, so dal::gFriends and dal::gGuild have to exist before
    // init for the panel to follow them. Friends, applications, world players and energy lead to
    // the same full update, while chat has a lighter path.
    if (dal::gFriends) {
        dal::gFriends->friendsUpdateEvent.attach(shared::bind_observer(&ChatPanel::onFriendsUpdate, this, observer));
        dal::gFriends->applyUpdateEvent.attach(shared::bind_observer(&ChatPanel::onFriendsUpdate, this, observer));
        dal::gFriends->worldPlayerUpdateEvent.attach(shared::bind_observer(&ChatPanel::onFriendsUpdate, this, observer));
        dal::gFriends->chatEvent.attach(shared::bind_observer(&ChatPanel::onChatUpdate, this, observer));
        dal::gFriends->energyUpdateEvent.attach(shared::bind_observer(&ChatPanel::onFriendsUpdate, this, observer));
    }
    if (dal::gGuild) {
        dal::gGuild->guildMemberStateEvent.attach(shared::bind_observer(&ChatPanel::updateGuildMemberState, this, observer));
    }
    return true;
}

void ChatPanel::onEnter() {
    engine::Layer::onEnter();
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(table, kTouchPriority, true);
    // Entering the scene brings back the chat, even if the card was open when the panel was left.
    showInfo(false);
}

void ChatPanel::onExit() {
    engine::Director::getInstance()->getTouchDispatcher()->removeHandler(table);
    engine::Layer::onExit();
}

// Gives null for the applications row, for no selection and for a negative tab, which must not
// reach the cast. Callers have to expect null at any time, since an update can remove the player.
entities::FriendInfo* ChatPanel::selectedFriend() const {
    if (applicationsSelected || selectedUid == 0 || tab < 0) return nullptr;
    return FriendLookup::findOnTab(static_cast<FriendTabs>(tab), selectedUid);
}

entities::GuildMember* ChatPanel::selectedMember() const {
    return tab == FRIEND_TAB_GUILD && !applicationsSelected ? FriendLookup::findMember(selectedUid) : nullptr;
}

// The friends and private tabs both talk on the private channel, where the selected uid names the
// partner.
std::uint32_t ChatPanel::channel() const {
    switch (tab) {
        case FRIEND_TAB_WORLD: return entities::CHAT_WORLD;
        case FRIEND_TAB_TEAM: return entities::CHAT_TEAM;
        case FRIEND_TAB_GUILD: return entities::CHAT_GUILD;
        default: return entities::CHAT_PRIVATE;
    }
}

// The order built here is the order of the table's cells, and cell indexes are looked up in rows.
// The list has to be rebuilt before the table reloads.
void ChatPanel::collectRows() {
    rows.clear();
    if (!dal::gFriends) return;
    switch (tab) {
        case FRIEND_TAB_WORLD:
            for (const entities::FriendInfo* one : dal::gFriends->worldPlayers) {
                // A uid of 0 means nothing selected elsewhere in the panel, so such a player could
                // not be selected.
                if (one->publicInfo.uid != 0) rows.push_back({one->publicInfo.uid, false});
            }
            break;
        case FRIEND_TAB_FRIENDS:
            // The applications row comes first and exists only while something is pending. It
            // carries uid 0 and is known by its flag.
            if (!dal::gFriends->applies.empty()) rows.push_back({0, true});
            for (const entities::FriendInfo* one : dal::gFriends->friends) rows.push_back({one->publicInfo.uid, false});
            break;
        case FRIEND_TAB_GUILD:
            if (dal::gGuild) {
                for (const auto& member : dal::gGuild->members) rows.push_back({member->uid, false});
            }
            break;
        case FRIEND_TAB_PRIVATE:
            for (const entities::FriendInfo* one : dal::gFriends->recentChatPlayers) rows.push_back({one->publicInfo.uid, false});
            break;
        default:
            break;
    }
}

// A player who left the list (or an applications row with nothing left) is no longer selected.
void ChatPanel::dropGoneSelection() {
    // While the applications are selected, only their row counts as a match; otherwise a player
    // row with the same uid is needed. If uid 7 was selected and 7 is no longer listed, the
    // selection is cleared.
    const bool shown = std::any_of(rows.begin(), rows.end(), [this](const Row& row) {
        return applicationsSelected ? row.applications : !row.applications && row.uid == selectedUid;
    });
    if (!shown) {
        selectedUid = 0;
        applicationsSelected = false;
    }
}

// The order matters: rows first, then the selection check against them, then the reload, because
// cellAt reads both.
void ChatPanel::onFriendsUpdate() {
    collectRows();
    dropGoneSelection();
    // Measured before the reload. The scroll position is kept only on the same tab and when the
    // content is taller than the view: six rows of 90 make 540 against 450, while five just fit
    // and start afresh.
    const bool keep = !tabChanged && table->getContentSize().height > table->getViewSize().height;
    GameUtils::scrollPanelReloadDataWithPrePos(table, keep);
    tabChanged = false;
    if (applicationsSelected) {
        selectApplications();
    } else {
        setSelect(selectedUid);
    }
    // setSelect returns early when nothing is selected, so the right side is brought up to date
    // here for that case too.
    updateChat();
    updateSendState();
}

void ChatPanel::refresh(FriendTabs next) {
    // Compared before tab is overwritten, since onFriendsUpdate uses the result to decide whether
    // the scroll position survives.
    tabChanged = next != tab;
    tab = next;
    // The partners' state is renewed before the rows and cells are built from it.
    if (tab == FRIEND_TAB_PRIVATE && dal::gFriends) dal::gFriends->updateRecentChatPlayerState();
    selectedUid = 0;
    applicationsSelected = false;
    cardShowing = false;
    card->setVisible(false);
    chatList->setVisible(true);
    onFriendsUpdate();
}

unsigned ChatPanel::cellCount(engine::TableView*) { return static_cast<unsigned>(rows.size()); }

engine::Size ChatPanel::tableCellSize(engine::TableView*) { return kCellSize; }

// Cells are reused, so both the content and the selection mark are set on each call. An index
// beyond the rows gets an empty Row.
engine::TableCell* ChatPanel::cellAt(engine::TableView* view, unsigned index) {
    auto* cell = static_cast<FriendItem*>(view->dequeueCell());
    if (!cell) cell = FriendItem::create();
    const Row row = index < rows.size() ? rows[index] : Row{};
    if (tab == FRIEND_TAB_GUILD) {
        if (const entities::GuildMember* member = FriendLookup::findMember(row.uid)) cell->setGuildMember(*member);
    } else {
        // The applications row has no player behind it, so the cell is given null.
        const entities::FriendInfo* mate = row.applications ? nullptr : FriendLookup::findOnTab(static_cast<FriendTabs>(tab), row.uid);
        cell->setData(mate, tab == FRIEND_TAB_FRIENDS);
    }
    // The check for 0 keeps an empty row from matching the 0 that stands for no selection.
    cell->setSelectBgVisible(row.applications ? applicationsSelected : !applicationsSelected && row.uid == selectedUid && row.uid != 0);
    return cell;
}

// Updates the cells on screen without a reload. Those scrolled out have no cell and get their mark
// from cellAt when they appear.
void ChatPanel::markSelected() {
    for (unsigned i = 0; i < rows.size(); ++i) {
        auto* cell = static_cast<FriendItem*>(table->visibleCellAt(i));
        if (!cell) continue;
        cell->setSelectBgVisible(rows[i].applications ? applicationsSelected
                                                      : !applicationsSelected && rows[i].uid == selectedUid && selectedUid != 0);
    }
}

void ChatPanel::selectRow(const Row& row, FriendItem*) {
    // The uid and the flag are set together, so the uid is 0 whenever the applications are
    // selected.
    selectedUid = row.applications ? 0 : row.uid;
    applicationsSelected = row.applications;
    markSelected();
}

// What a tap opens depends on the tab: private tabs show the chat with that player, the guild and
// world tabs show his card.
void ChatPanel::cellTouched(engine::TableView*, engine::TableCell* cell) {
    playClickSound();
    const unsigned index = cell->getIndex();
    if (index >= rows.size()) return;
    selectRow(rows[index], static_cast<FriendItem*>(cell));
    if (isPrivateTab()) {
        updateChat();
    } else if (tab == FRIEND_TAB_GUILD) {
        // The player's own guild entry can be selected but opens no card.
        const bool self = dal::gCharacter && dal::gCharacter->selfInfo.uid == selectedUid;
        if (!self && selectedMember()) showInfo(true);
    } else if (tab == FRIEND_TAB_WORLD) {
        showInfo(true);
    }
    updateSendState();
}

// Selects by uid without the click sound and without opening a card, so an update can restore the
// selection. A uid of 0 or one not listed changes nothing.
void ChatPanel::setSelect(std::uint32_t uid) {
    if (uid == 0) return;
    for (unsigned i = 0; i < rows.size(); ++i) {
        if (rows[i].applications || rows[i].uid != uid) continue;
        // The cell may be null here when the row is scrolled out of view.
        selectRow(rows[i], static_cast<FriendItem*>(table->visibleCellAt(i)));
        updateChat();
        updateSendState();
        return;
    }
}

void ChatPanel::selectApplications() {
    for (const Row& row : rows) {
        if (!row.applications) continue;
        selectRow(row, nullptr);
        updateChat();
        updateSendState();
        return;
    }
}

void ChatPanel::updateChat() {
    // The title bar names the chat partner on private tabs, so it is hidden until there is one.
    const bool nothingOnPrivate = isPrivateTab() && selectedUid == 0;
    titleBar->setVisible(!applicationsSelected && !nothingOnPrivate);
    // An open card is refilled from the current data and stays open. When the selected friend is
    // no longer found, the panel falls back to the chat.
    if (cardShowing && selectedFriend()) {
        card->setData(*selectedFriend());
    } else {
        showInfo(false);
    }
    // showInfo above decides whether the list is visible, so it has to run first. Behind the card
    // the list is not rebuilt.
    if (chatList->isVisible()) chatList->refresh(channel(), selectedUid, applicationsSelected);
    input->setEnabled(!applicationsSelected);
    input->setVisible(!applicationsSelected);
    sendButton->setVisible(!applicationsSelected);
    chatList->setPositionY(applicationsSelected ? kApplicationsListY : kChatListY);
}

// Public channels need just some text. A private message also needs a listed partner whose state
// is not 0 and who is not banned, so the button can change without any typing.
void ChatPanel::updateSendState() {
    bool enabled = !input->getText().empty();
    if (enabled && isPrivateTab()) {
        const entities::FriendInfo* mate = selectedFriend();
        enabled = mate && mate->state != 0 && !mate->banned;
    }
    sendButton->setEnabled(enabled);
}

std::string ChatPanel::guildTitle() const {
    unsigned online = 0;
    unsigned all = 0;
    if (dal::gGuild) {
        for (const auto& member : dal::gGuild->members) {
            ++all;
            if (member->online) ++online;
        }
    }
    // "uu" stands for two unsigned arguments, passed as online and then total: 3 of 20 members
    // online passes 3 and 20. Without a guild both are 0.
    return GameUtils::formatLocalized("friend_guild_chat", "uu", online, all);
}

// Switches between card and chat, which are never visible together. The buttons in the bar are
// first reset and then shown again where the tab and the selection allow it.
void ChatPanel::showInfo(bool showCard) {
    cardShowing = showCard;
    card->setVisible(showCard);
    chatList->setVisible(!showCard);
    returnButton->setVisible(showCard);
    infoButton->setVisible(false);
    banButton->setVisible(false);
    unbanButton->setVisible(false);
    const entities::FriendInfo* mate = selectedFriend();
    const entities::GuildMember* member = selectedMember();
    if (showCard) {
        const char* suffix = GameUtils::getLocalizedString("friend.info");
        // A friend entry is preferred to a guild entry, and each fills the card through its own
        // method.
        if (mate) {
            titleLabel->setText(TextCut::head(mate->publicInfo.nickname + suffix, kTitleBytes));
            card->setData(*mate);
        } else if (member) {
            titleLabel->setText(TextCut::head(member->nickname + suffix, kTitleBytes));
            card->setGuildData(*member);
        }
        return;
    }
    switch (tab) {
        case FRIEND_TAB_WORLD:
            titleLabel->setText(GameUtils::getLocalizedString("friend_world_chat"));
            break;
        case FRIEND_TAB_FRIENDS:
        case FRIEND_TAB_PRIVATE:
            // Without a partner the title is cleared and the info and ban buttons stay hidden.
            if (!mate) {
                titleLabel->setText("");
                break;
            }
            titleLabel->setText(TextCut::head(
                GameUtils::formatLocalized("friend_private_chat", "s", mate->publicInfo.nickname.c_str()), kTitleBytes));
            infoButton->setVisible(true);
            // Ban and unban stand for the friend's banned flag; only friends can be banned.
            if (const entities::FriendInfo* listed = FriendLookup::findFriend(selectedUid)) {
                // Exactly one of the two shows. A recent partner who is not in the friends list
                // gets neither.
                banButton->setVisible(!listed->banned);
                unbanButton->setVisible(listed->banned);
            }
            break;
        case FRIEND_TAB_GUILD:
            titleLabel->setText(guildTitle());
            break;
        default:
            break;
    }
}

void ChatPanel::onMenuHandler(engine::Object* sender) {
    const entities::FriendInfo* mate = selectedFriend();
    // On private tabs each button acts on the partner, so without one the tap is dropped before
    // the sound plays.
    if (isPrivateTab() && !mate) return;
    playClickSound();
    if (sender == infoButton) {
        showInfo(true);
    } else if (sender == returnButton) {
        showInfo(false);
    } else if ((sender == banButton || sender == unbanButton) && dal::gFriends) {
        // The same call bans or unbans, depending on which button was tapped. The buttons do not
        // swap here; that happens when showInfo next runs.
        dal::gFriends->setFriendBan(selectedUid, sender == banButton);
    } else if (sender == sendButton && dal::gFriends) {
        const std::string text = input->getText();
        // Outside a friend selection the name is passed empty. The channel follows the tab at the
        // moment of sending.
        dal::gFriends->sendChat(static_cast<entities::ChatType>(channel()), text, selectedUid,
                                mate ? mate->publicInfo.nickname : "");
        input->setText("");
        // The field is now empty, so this disables the button until something is typed.
        updateSendState();
    }
}

void ChatPanel::editBoxEditingDidEnd(engine::EditBox*) { updateSendState(); }

void ChatPanel::editBoxTextChanged(engine::EditBox*, const std::string&) { updateSendState(); }

// The return key does not send the text; sending is left to the button.
void ChatPanel::editBoxReturn(engine::EditBox*) { updateSendState(); }

// A chat event normally redraws just the messages, and only if its channel is the one shown. The
// full update is kept for a partner who has no row yet: with partners 7 and 9 but a row only for
// 7, the table is rebuilt.
void ChatPanel::onChatUpdate(entities::ChatType chatType) {
    if (tab == FRIEND_TAB_PRIVATE && chatType == entities::CHAT_PRIVATE && !listsEveryPartner()) {
        // A partner who wrote first: the rows follow the partners.
        onFriendsUpdate();
        return;
    }
    // channel() falls back to private for a negative tab, so the tab is checked as well.
    if (static_cast<std::uint32_t>(chatType) == channel() && tab >= 0) updateChat();
}

// Without friend data it answers true, which spares a rebuild that would have nothing to list.
bool ChatPanel::listsEveryPartner() const {
    if (!dal::gFriends) return true;
    return std::all_of(dal::gFriends->recentChatPlayers.begin(), dal::gFriends->recentChatPlayers.end(),
                       [this](const entities::FriendInfo* one) {
                           return std::any_of(rows.begin(), rows.end(),
                                              [one](const Row& row) { return row.uid == one->publicInfo.uid; });
                       });
}

// The online state shows in both the title's count and the member rows, so both are renewed. Other
// tabs show neither and skip the work.
void ChatPanel::updateGuildMemberState() {
    if (tab != FRIEND_TAB_GUILD) return;
    titleLabel->setText(guildTitle());
    onFriendsUpdate();
}

}  // namespace ui::friends
