/*
 * Keeps the player's social state: friends, applications, recommendations, chat lines and recently
 * met players. Requests go out as packets, and the answers reach the handlers registered in init,
 * which update the lists and then trigger events for listeners. The lists hold raw pointers owned
 * by this object, and a record needed in a second list is copied, so that each can be deleted on
 * its own. init must run before world players are handled, because it creates the slots they
 * reuse.
 */
#include "dal/Friends.h"

#include <algorithm>
#include <memory>

#include "GameUtils.h"
#include "client/PacketIn.h"
#include "client/PacketOut.h"
#include "dal/Character.h"
#include "dal/FrontServer.h"
#include "dal/Guild.h"
#include "dal/Misc.h"
#include "dal/Request.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "shared/function.h"
#include "ui/TipBox.h"
#include "ui/TipText.h"
#include "ui/rollingsubtitle/RollingSubtitleView.h"
#include "ui/vip/VipWindow.h"

namespace dal {

Friends* gFriends = nullptr;

namespace {

enum Opcode : std::uint16_t {
    CS_CHAT = 1000,
    SC_CHAT = 1001,
    CS_HISTORY_CHAT = 1002,
    SC_FRIEND_UPDATE = 1010,
    SC_FRIEND_STATE = 1011,
    CS_FRIEND_BAN = 1012,
    CS_FRIEND_UNBAN = 1013,
    CS_FRIEND_DELETE = 1014,
    CS_APPLY_ADD = 1015,
    SC_APPLY_RESULT = 1016,
    SC_APPLY_UPDATE = 1017,
    CS_APPLY_ACCEPT = 1018,
    CS_APPLY_REFUSE = 1019,
    CS_RECOMMEND = 1020,
    SC_RECOMMEND = 1021,
    CS_ENERGY_SEND = 1022,
    SC_ENERGY_SEND = 1023,
    CS_ENERGY_ACCEPT = 1024,
    SC_ENERGY_ACCEPT = 1025,
    SC_ENERGY_LIST = 1026,
    SC_WORLD_PLAYER = 1027,
    SC_FRIEND_DELETE = 1032,
};

// The size of both fixed pools, recommends and worldPlayers. init fills them once, and later
// updates reuse the same objects.
constexpr std::size_t SlotCount = 5;
constexpr std::size_t LastChatCount = 3;
constexpr std::size_t ApplyLimit = 20;
constexpr std::size_t ChatLimit = 50;
constexpr std::size_t RecentChatLimit = 20;
constexpr std::size_t OnlineTextBytes = 255;
constexpr std::size_t EnergyTextBytes = 63;
constexpr std::size_t ChatSizeHint = 64;
constexpr std::int32_t Online = 1;

void toast(const std::string& text) { ui::TipText::showStandard(text); }

void toastKey(const char* key) { toast(GameUtils::getLocalizedString(key)); }

// Limits bytes, not characters: with a limit of 255, a 300-byte text keeps its first 255 bytes.
std::string bounded(std::string text, std::size_t bytes) {
    if (text.size() > bytes) text.resize(bytes);
    return text;
}

// Profession, gender, nickname, level, VIP level and VIP flag, as every player list sends them.
void readPublicFields(client::PacketIn& packet, entities::PlayerPublicInfo& info) {
    info.profession = packet.ReadByte();
    info.gender = packet.ReadByte();
    info.nickname = packet.ReadString();
    info.level = packet.ReadUShort();
    info.vipLevel = packet.ReadUShort();
    info.vipActive = packet.ReadByte() == 1;
}

// VIP level, guild fields and experience are not carried over.
void copyPublic(const entities::PlayerPublicInfo& from, entities::PlayerPublicInfo& to) {
    to.uid = from.uid;
    to.nickname = from.nickname;
    to.profession = from.profession;
    to.gender = from.gender;
    to.level = from.level;
    to.vipActive = from.vipActive;
}

// The caller owns the result. A separate object lets the recent-chat list delete its entry without
// touching the friend or world player it came from.
entities::FriendInfo* copyOf(const entities::FriendInfo& source) {
    auto* record = new entities::FriendInfo;
    copyPublic(source.publicInfo, record->publicInfo);
    record->state = source.state;
    return record;
}

// A guild member as the player lists keep him; null when he is not a member.
entities::FriendInfo* memberRecord(std::uint32_t uid) {
    // Without a guild service nobody counts as a member. The caller owns the record that is
    // returned.
    const entities::GuildMember* member = gGuild ? gGuild->getGuildMember(uid) : nullptr;
    if (!member) return nullptr;
    auto* record = new entities::FriendInfo;
    record->publicInfo.uid = member->uid;
    record->publicInfo.nickname = member->nickname;
    record->publicInfo.profession = member->profession;
    record->publicInfo.gender = member->gender;
    record->publicInfo.level = member->level;
    record->publicInfo.vipActive = member->vip;
    record->state = member->online ? Online : 0;
    return record;
}

// The line's sender as the player lists keep it.
void copySender(const entities::ChatInfo& line, entities::PlayerPublicInfo& to) {
    to.uid = line.senderUid;
    to.nickname = line.senderNickname;
    to.profession = line.senderProfession;
    to.gender = line.senderGender;
    to.level = line.senderLevel;
    to.vipActive = line.senderVip;
}

// The elements must belong to this list alone. Clearing afterwards leaves no pointer to a deleted
// object behind.
template <class T>
void deleteAll(std::vector<T*>& list) {
    for (T* one : list) delete one;
    list.clear();
}

// Deletes lines from the front until at most limit remain.
void trimFront(std::vector<entities::ChatInfo*>& lines, std::size_t limit) {
    // Lines are appended at the back, so the front one is the oldest.
    while (lines.size() > limit) {
        delete lines.front();
        lines.erase(lines.begin());
    }
}

// Removes the first match without deleting it, so ownership passes to the caller. No match gives
// null, which callers may pass straight to delete.
template <class T, class Match>
T* takeOut(std::vector<T*>& list, Match match) {
    auto found = std::find_if(list.begin(), list.end(), match);
    if (found == list.end()) return nullptr;
    T* one = *found;
    list.erase(found);
    return one;
}

bool byUid(const entities::FriendInfo* one, std::uint32_t uid) { return one->publicInfo.uid == uid; }

// Online first, then the higher level, then the lower uid.
bool friendOrder(const entities::FriendInfo* a, const entities::FriendInfo* b) {
    // Any state other than Online sorts as offline, so the raw values are not compared with each
    // other.
    const bool aOnline = a->state == Online;
    const bool bOnline = b->state == Online;
    if (aOnline != bOnline) return aOnline;
    if (a->publicInfo.level != b->publicInfo.level) return a->publicInfo.level > b->publicInfo.level;
    // The uid breaks ties, so friends of equal state and level keep a fixed order between updates.
    return a->publicInfo.uid < b->publicInfo.uid;
}

// Every "{" becomes "/{", so that the server does not read the text as a link.
std::string escapeBraces(std::string text) {
    // The search resumes two places on, past the inserted slash and the brace itself; otherwise it
    // would find the same brace forever. "a{b{" becomes "a/{b{" and then "a/{b/{".
    for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 2)) text.insert(at, "/");
    return text;
}

// Character must exist before this is called, since the pointer is not tested.
std::uint32_t ownUid() { return gCharacter->selfInfo.uid; }

void readPrivateSender(client::PacketIn& packet, entities::ChatInfo& line) {
    line.senderProfession = packet.ReadByte();
    line.senderGender = packet.ReadByte();
    line.senderLevel = packet.ReadUShort();
}

void readWorldSender(client::PacketIn& packet, entities::ChatInfo& line) {
    // A world line starts with the same three fields as a private one and appends the rest, so the
    // order of these reads must match the packet.
    readPrivateSender(packet, line);
    line.senderVipLevel = packet.ReadUShort();
    line.senderVip = packet.ReadByte() == 1;
    line.senderGuildId = packet.ReadUInt();
    line.senderGuildName = packet.ReadString();
}

}  // namespace

Friends::Friends() {
    // Set first, so that the global is already valid while the banner is rebuilt.
    gFriends = this;
    // A new banner, so that it listens to this service's notices.
    ui::rollingsubtitle::RollingSubtitleView::destroyInstance();
    ui::rollingsubtitle::RollingSubtitleView::instance();
}

Friends::~Friends() {
    deleteAll(applies);
    deleteAll(lastChats);
    deleteAll(worldChats);
    deleteAll(guildChats);
    // Bound by reference, so that the lists in the map are emptied themselves rather than copies
    // of them.
    for (auto& [uid, lines] : privateChats) deleteAll(lines);
    deleteAll(friends);
    deleteAll(recommends);
    deleteAll(worldPlayers);
    deleteAll(recentChatPlayers);
    gFriends = nullptr;
}

bool Friends::init() {
    // A uid of 0 marks a slot as empty. World player slots start as Online because players enter
    // them by being seen active, and later reuse relies on that state.
    for (std::size_t i = 0; i < SlotCount; ++i) {
        recommends.push_back(new entities::PlayerPublicInfo);
        auto* slot = new entities::FriendInfo;
        slot->state = Online;
        worldPlayers.push_back(slot);
    }
    FrontServer* session = FrontServer::getInstance();
    session->registerHandler(SC_FRIEND_UPDATE, shared::bind(&Friends::handleFriendUpdate, this));
    session->registerHandler(SC_FRIEND_STATE, shared::bind(&Friends::handleFriendStateUpdate, this));
    session->registerHandler(SC_APPLY_UPDATE, shared::bind(&Friends::handleApplyUpdate, this));
    session->registerHandler(SC_RECOMMEND, shared::bind(&Friends::handleRecommendFriends, this));
    session->registerHandler(SC_CHAT, shared::bind(&Friends::handleChat, this));
    session->registerHandler(SC_APPLY_RESULT, shared::bind(&Friends::handleApplyResponse, this));
    session->registerHandler(SC_FRIEND_DELETE, shared::bind(&Friends::handleFriendDelete, this));
    session->registerHandler(SC_ENERGY_LIST, shared::bind(&Friends::handleEnergyListUpdate, this));
    session->registerHandler(SC_ENERGY_SEND, shared::bind(&Friends::handleEnergySendRespose, this));
    session->registerHandler(SC_ENERGY_ACCEPT, shared::bind(&Friends::handleEnergyAcceptRespose, this));
    session->registerHandler(SC_WORLD_PLAYER, shared::bind(&Friends::handleWorldPlayer, this));
    // Misc must already exist when init runs, since its event is attached to here.
    gMisc->serverNoticeEvent.attach(shared::bind_observer(&Friends::onNotice, this, observer));
    return true;
}

// Only a private line is stored locally on sending. World and guild lines enter their lists when
// they arrive through handleChat. uid and name matter for private chat alone and are otherwise
// left out of the packet.
void Friends::sendChat(entities::ChatType type, const std::string& text, std::uint32_t uid, const std::string& name) {
    FrontServer* session = FrontServer::getInstance();
    client::PacketOut packet(CS_CHAT, client::Packet::HeadSize + ChatSizeHint + text.size(), session->getMemoryPool());
    packet.Write<std::uint8_t>(static_cast<std::uint8_t>(type));
    if (type == entities::CHAT_PRIVATE) {
        packet.Write<std::uint32_t>(uid);
        packet.WriteString(name);
        auto* copy = new entities::ChatInfo;
        copy->chatType = entities::CHAT_PRIVATE;
        copy->senderUid = ownUid();
        copy->senderNickname = gCharacter->selfInfo.nickname;
        copy->receiverUid = uid;
        copy->receiverNickname = name;
        // The local copy keeps the text as typed; the braces are escaped only in what goes to the
        // server.
        copy->message = text;
        copy->receiveTime = static_cast<std::uint32_t>(engine::Clock::nowSeconds());
        addPrivateInfo(copy, true);
        // Moves the partner to the front of the recent list, provided that the uid belongs to a
        // known player.
        updateRecentChatPlayer(uid);
    }
    packet.WriteString(escapeBraces(text));
    session->send(packet);
}

// Sends one request for as long as the flag stays cleared, so repeated calls do not ask for the
// history again.
void Friends::getHistoryChat() {
    if (!historyPending) return;
    historyPending = false;
    sendRequest(CS_HISTORY_CHAT, std::uint8_t{1});
}

// The local banned flag is left alone; it changes when a friend update brings the new value.
void Friends::setFriendBan(std::uint32_t uid, bool ban) { sendRequest(ban ? CS_FRIEND_BAN : CS_FRIEND_UNBAN, uid); }

// The friend stays in the list until a friend update names the uid among the removed ones.
void Friends::deleteFriend(std::uint32_t uid) { sendRequest(CS_FRIEND_DELETE, uid); }

// The server is asked by nickname alone. The uid is only remembered locally, and 0 means that it
// is not known.
void Friends::applyAddFriend(const std::string& nickname, std::uint32_t uid) {
    if (uid != 0) appliedIds.push_back(uid);
    FrontServer* session = FrontServer::getInstance();
    client::PacketOut packet(CS_APPLY_ADD, client::Packet::HeadSize + ChatSizeHint, session->getMemoryPool());
    packet.WriteString(nickname);
    session->send(packet);
}

// The application disappears at once, without waiting for an answer to the request.
void Friends::operateApply(std::uint32_t uid, bool accept) {
    sendRequest(accept ? CS_APPLY_ACCEPT : CS_APPLY_REFUSE, uid);
    deleteApply(uid);
    applyUpdateEvent.trigger();
}

void Friends::getRecommendFriend() { sendRequest(CS_RECOMMEND); }

void Friends::sendEnergy(std::uint32_t uid) { sendEnergyRequest(CS_ENERGY_SEND, uid); }

void Friends::acceptEnergy(std::uint32_t uid) { sendEnergyRequest(CS_ENERGY_ACCEPT, uid); }

// Both energy requests pass through here, so a uid that is no longer a friend gives a tip and no
// packet.
void Friends::sendEnergyRequest(std::uint16_t opcode, std::uint32_t uid) {
    if (!findFriend(uid)) {
        toastKey("friend_last_send_energy_3");
        return;
    }
    sendRequest(opcode, uid);
}

entities::FriendInfo* Friends::findFriend(std::uint32_t uid) const {
    auto found = std::find_if(friends.begin(), friends.end(), [uid](const auto* one) { return byUid(one, uid); });
    return found == friends.end() ? nullptr : *found;
}

// The result points into the friend's own record, so it is valid only until that friend is
// removed.
entities::PlayerPublicInfo* Friends::findFriendById(std::uint32_t uid) const {
    entities::FriendInfo* found = findFriend(uid);
    return found ? &found->publicInfo : nullptr;
}

// Fetching a list also marks it as read: the guild count or the partner's count drops to 0 and
// listeners are told. The list returned is the live one, and its lines stay owned by this object.
// Null means an unsupported type or a partner without any lines.
std::vector<entities::ChatInfo*>* Friends::getChats(entities::ChatType type, std::uint32_t uid) {
    switch (type) {
        case entities::CHAT_WORLD:
            return &worldChats;
        case entities::CHAT_GUILD:
            guildMsgCount = 0;
            msgCountEvent.trigger();
            return &guildChats;
        case entities::CHAT_PRIVATE: {
            auto found = privateChats.find(uid);
            if (found == privateChats.end()) return nullptr;
            clearChatMsgCount(uid);
            return &found->second;
        }
        default:
            return nullptr;
    }
}

entities::FriendInfo* Friends::findFriendByName(const std::string& nickname) const {
    auto found = std::find_if(friends.begin(), friends.end(),
                              [&nickname](const auto* one) { return one->publicInfo.nickname == nickname; });
    return found == friends.end() ? nullptr : *found;
}

// Empties the slots of players who have become friends in the meantime. The slot objects stay, so
// the pool keeps its size.
void Friends::checkRecommendFriend() {
    for (entities::PlayerPublicInfo* slot : recommends) {
        if (slot->uid != 0 && findFriend(slot->uid)) slot->uid = 0;
    }
}

// Counts only filled slots. With the uids 7, 0 and 9, index 0 gives the slot of 7, index 1 that of
// 9, and index 2 gives null.
entities::PlayerPublicInfo* Friends::getRecommendsByIndex(std::uint16_t n) const {
    std::uint16_t seen = 0;
    for (entities::PlayerPublicInfo* slot : recommends) {
        if (slot->uid == 0) continue;
        if (seen++ == n) return slot;
    }
    return nullptr;
}

void Friends::deleteApply(std::uint32_t uid) {
    // An unknown uid yields null here, and deleting null does nothing.
    delete takeOut(applies, [uid](const auto* one) { return one->uid == uid; });
}

// A uid of 0 asks for the sum over all senders; a sender without an entry counts as 0.
std::uint32_t Friends::getChatMsgCount(std::uint32_t uid) const {
    if (uid == 0) {
        std::uint32_t sum = 0;
        for (const auto& [sender, count] : msgCounts) sum += count;
        return sum;
    }
    auto found = msgCounts.find(uid);
    return found == msgCounts.end() ? 0 : found->second;
}

// Adds up the unread lines of either the friends or the recent chat partners. A sender outside the
// chosen list is not counted, so the result can be lower than getChatMsgCount(0).
std::uint32_t Friends::getFriendMsgCount(bool friendsOnly) const {
    std::uint32_t sum = 0;
    for (const entities::FriendInfo* one : friendsOnly ? friends : recentChatPlayers) sum += getChatMsgCount(one->publicInfo.uid);
    return sum;
}

// A uid of 0 resets every sender. The event is triggered even when nothing changed.
void Friends::clearChatMsgCount(std::uint32_t uid) {
    if (uid == 0) {
        for (auto& [sender, count] : msgCounts) count = 0;
    } else if (auto found = msgCounts.find(uid); found != msgCounts.end()) {
        found->second = 0;
    }
    msgCountEvent.trigger();
}

// New partners are inserted at the front, so cutting from the back drops those whose last chat is
// the oldest. The list is shortened here rather than on insertion, and the remaining entries then
// get their current state.
void Friends::updateRecentChatPlayerState() {
    while (recentChatPlayers.size() > RecentChatLimit) {
        delete recentChatPlayers.back();
        recentChatPlayers.pop_back();
    }
    for (entities::FriendInfo* one : recentChatPlayers) one->state = knownState(one->publicInfo.uid);
}

void Friends::confirmOpenVip(ui::TipBoxState state) {
    // Closing or refusing the box leaves everything as it is.
    if (state == ui::TIPBOX_STATE_CONFIRM) ui::vip::VipWindow::open();
}

void Friends::sortFriends() { std::stable_sort(friends.begin(), friends.end(), friendOrder); }

// The packet carries changed or new friends first and then the uids of removed ones. Existing
// records are updated in place, so pointers to them survive the update. Sorting waits until the
// end because state, level and membership all affect the order.
void Friends::handleFriendUpdate(client::PacketIn& packet) {
    const std::uint16_t count = packet.ReadUShort();
    for (std::uint16_t i = 0; i < count; ++i) {
        const std::uint32_t uid = packet.ReadUInt();
        entities::FriendInfo* mate = findFriend(uid);
        if (!mate) {
            mate = new entities::FriendInfo;
            mate->publicInfo.uid = uid;
            friends.push_back(mate);
        }
        readPublicFields(packet, mate->publicInfo);
        mate->publicInfo.guildName = packet.ReadString();
        // Kept but read by nothing on the client.
        mate->publicInfo.experience = packet.ReadUInt();
        mate->banned = packet.ReadByte() == 1;
        mate->state = packet.ReadByte();
    }
    const std::uint16_t removed = packet.ReadUShort();
    for (std::uint16_t i = 0; i < removed; ++i) {
        const std::uint32_t uid = packet.ReadUInt();
        // A uid that is not in the list is skipped, since deleting null has no effect.
        delete takeOut(friends, [uid](const auto* one) { return byUid(one, uid); });
    }
    sortFriends();
    friendsUpdateEvent.trigger();
}

void Friends::handleFriendStateUpdate(client::PacketIn& packet) {
    const std::uint32_t uid = packet.ReadUInt();
    // For an unknown uid the state byte stays unread, which is harmless to the lists: they are
    // only sorted again.
    if (entities::FriendInfo* mate = findFriend(uid)) {
        mate->state = packet.ReadByte();
        if (mate->state == Online) {
            // Coming online also adds a line to the world list and to the last chats; going
            // offline changes only the state and the order.
            auto* line = new entities::ChatInfo;
            line->chatType = entities::CHAT_MESSAGE;
            line->message = bounded(GameUtils::formatLocalized("friend_online", "s", mate->publicInfo.nickname.c_str()),
                                    OnlineTextBytes);
            line->convertContent();
            worldChats.push_back(line);
            addLastChat(*line);
            chatEvent.trigger(entities::CHAT_WORLD);
        }
    }
    sortFriends();
    friendsUpdateEvent.trigger();
}

void Friends::handleApplyUpdate(client::PacketIn& packet) {
    const std::uint16_t count = packet.ReadUShort();
    for (std::uint16_t i = 0; i < count; ++i) {
        auto apply = std::make_unique<entities::PlayerPublicInfo>();
        apply->uid = packet.ReadUInt();
        readPublicFields(packet, *apply);
        // A repeated application replaces the earlier one and moves to the newest place, so each
        // uid appears once.
        deleteApply(apply->uid);
        applies.push_back(apply.release());
    }
    // The newest applications are the ones the player has not seen yet.
    while (applies.size() > ApplyLimit) {
        delete applies.front();
        applies.erase(applies.begin());
    }
    applyUpdateEvent.trigger();
}

void Friends::handleRecommendFriends(client::PacketIn& packet) {
    const std::uint16_t count = packet.ReadUShort();
    // The loop runs over the slots, not the packet's count. With 3 players sent, slots 3 and 4 are
    // emptied; with 7 sent, the last two are not read.
    for (std::size_t i = 0; i < recommends.size(); ++i) {
        entities::PlayerPublicInfo& slot = *recommends[i];
        if (i >= count) {
            slot.uid = 0;
            continue;
        }
        slot.uid = packet.ReadUInt();
        readPublicFields(packet, slot);
    }
    recommendUpdateEvent.trigger();
}

void Friends::handleChat(client::PacketIn& packet) {
    // Owned here until stored: a cut-off line is dropped whole.
    auto line = std::make_unique<entities::ChatInfo>();
    // Each line starts with these fields; what follows depends on the type, so the type must be
    // known before reading on. The time is the client's own clock at arrival.
    line->chatType = static_cast<entities::ChatType>(packet.ReadByte());
    line->senderUid = packet.ReadUInt();
    line->senderNickname = packet.ReadString();
    line->message = packet.ReadString();
    line->receiveTime = static_cast<std::uint32_t>(engine::Clock::nowSeconds());
    const entities::ChatType type = line->chatType;
    if (type == entities::CHAT_PRIVATE) {
        readPrivateSender(packet, *line);
        // Must come before release below, because the line is still read here. The unread count is
        // also raised before the event, so that listeners see the new value.
        updateRecentChatPlayer(*line);
        ++msgCounts[line->senderUid];
        addPrivateInfo(line.release(), false);
        chatEvent.trigger(entities::CHAT_PRIVATE);
        return;
    }
    if (type == entities::CHAT_WORLD) {
        readWorldSender(packet, *line);
        // Before the last-chat copy, so that the ticker shows the text as the world list does.
        line->convertContent();
    }
    // Takes its own copy, so the last chats stay valid when the channel list later deletes the
    // original.
    addLastChat(*line);
    if (type == entities::CHAT_GUILD) {
        trimFront(guildChats, ChatLimit);
        guildChats.push_back(line.release());
        ++guildMsgCount;
    } else if (type == entities::CHAT_WORLD) {
        // The raw pointer remains usable after the trim, because the newest line is at the back
        // and only the front is cut.
        entities::ChatInfo* stored = line.release();
        worldChats.push_back(stored);
        trimFront(worldChats, ChatLimit);
        // The player's own lines come back from the server too, and must not list him among the
        // other players.
        if (stored->senderUid != ownUid()) updateWorldPlayers(*stored);
    }
    // Team, system, message and announce lines live on only in their last-chat copy.
    hasNewChat = true;
    lastChatEvent.trigger();
    chatEvent.trigger(type);
}

// Takes ownership of the line. handleChat passes false because it triggers the event itself.
void Friends::addPrivateInfo(entities::ChatInfo* line, bool raise) {
    // Both directions share one list, filed under the other person. With own uid 5, a line from 5
    // to 8 and one from 8 to 5 both go under 8.
    const std::uint32_t partner = line->senderUid == ownUid() ? line->receiverUid : line->senderUid;
    std::vector<entities::ChatInfo*>& lines = privateChats[partner];
    lines.push_back(line);
    trimFront(lines, ChatLimit);
    if (raise) chatEvent.trigger(line->chatType);
}

// Keeps the newest three, newest first. Once full, the oldest copy is taken from the back,
// overwritten and put in front, so no new object is needed. Only type, text, sender uid and
// nickname are kept.
void Friends::addLastChat(const entities::ChatInfo& line) {
    entities::ChatInfo* copy = nullptr;
    if (lastChats.size() < LastChatCount) {
        copy = new entities::ChatInfo;
    } else {
        copy = lastChats.back();
        lastChats.pop_back();
    }
    copy->chatType = line.chatType;
    copy->message = line.message;
    copy->senderUid = line.senderUid;
    copy->senderNickname = line.senderNickname;
    lastChats.insert(lastChats.begin(), copy);
}

void Friends::handleApplyResponse(client::PacketIn& packet) {
    // Lets a number of answers pass silently. With the counter at 3, the next two show nothing and
    // the third is reported.
    --applyResultSkip;
    if (applyResultSkip > 0) return;
    applyResultSkip = 0;
    switch (packet.ReadByte()) {
        case 0:
        case 3:
            toastKey("apply_send");
            break;
        case 1:
            toastKey("friend_player_not_exist");
            break;
        case 2:
            // Reaching the friend limit gives a VIP player a plain tip, while others are asked
            // whether to open the VIP window, which confirmOpenVip then handles.
            if (gCharacter->selfInfo.vipActive) {
                toastKey("friend_reach_max_count_vip");
            } else {
                ui::TipBox::confirm(GameUtils::getLocalizedString("friend_reach_max_count_not_vip"),
                                    shared::bind_observer(&Friends::confirmOpenVip, this, observer), true, 0, false);
            }
            break;
        default:
            break;
    }
}

void Friends::handleFriendDelete(client::PacketIn& packet) { friendDeleteEvent.trigger(packet.ReadByte()); }

void Friends::handleEnergyListUpdate(client::PacketIn& packet) {
    energySendCount = packet.ReadByte();
    energyAcceptCount = packet.ReadByte();
    const std::uint16_t count = packet.ReadUShort();
    for (std::uint16_t i = 0; i < count; ++i) {
        // All four values are read before the friend is looked up. Skipping them for an unknown
        // uid would shift every entry after it.
        const std::uint32_t uid = packet.ReadUInt();
        const std::uint8_t sent = packet.ReadByte();
        const std::uint8_t giftState = packet.ReadByte();
        const std::uint8_t third = packet.ReadByte();
        if (entities::FriendInfo* mate = findFriend(uid)) {
            mate->energySent = sent == 1;
            mate->energyGiftState = giftState;
            mate->energyThird = third;
        }
    }
    energyUpdateEvent.trigger();
}

void Friends::handleEnergySendRespose(client::PacketIn& packet) {
    static const char* const errors[] = {"friend_send_energy_err4", "friend_send_energy_err2", "friend_send_energy_err3",
                                         "friend_send_energy_err1"};
    const std::uint8_t result = packet.ReadByte();
    if (result == 0) {
        // The count shown is the one from the latest energy list; this answer does not carry it.
        toast(bounded(GameUtils::formatLocalized("friend_send_energy", "u", unsigned{energySendCount}), EnergyTextBytes));
    } else if (result <= std::size(errors)) {
        toastKey(errors[result - 1]);
    }
}

void Friends::handleEnergyAcceptRespose(client::PacketIn& packet) {
    static const char* const errors[] = {"friend_send_energy_err4", "friend_accept_err1", "friend_accept_err2",
                                         "friend_accept_err3", "friend_accept_err4"};
    const std::uint8_t result = packet.ReadByte();
    if (result == 0) {
        // This byte is read only on success; an error answer is handled by its result code alone.
        const unsigned value = packet.ReadByte();
        toast(bounded(GameUtils::formatLocalized("friend_accept_energy", "uu", value, unsigned{energyAcceptCount}),
                      EnergyTextBytes));
    } else if (result <= std::size(errors)) {
        toastKey(errors[result - 1]);
    }
}

void Friends::handleWorldPlayer(client::PacketIn& packet) {
    const std::uint32_t uid = packet.ReadUInt();
    if (uid == ownUid()) return;
    entities::FriendInfo* slot = takeWorldSlot(uid);
    entities::PlayerPublicInfo& info = slot->publicInfo;
    info.uid = uid;
    info.nickname = packet.ReadString();
    info.profession = packet.ReadByte();
    info.gender = packet.ReadByte();
    // These fields must be read in packet order, which differs from readPublicFields: here the
    // nickname comes first and no VIP level is sent.
    info.level = packet.ReadUShort();
    info.vipActive = packet.ReadByte() == 1;
    slot->state = Online;
    worldPlayerUpdateEvent.trigger();
}

// Returns a slot for the uid, moved to the front, and the caller must fill in its data. Used slots
// gather at the front and empty ones at the back, so a player already listed is found before an
// empty slot. When neither exists, the last slot, unused for the longest time, is taken over. The
// pool must therefore not be empty.
entities::FriendInfo* Friends::takeWorldSlot(std::uint32_t uid) {
    entities::FriendInfo* slot =
        takeOut(worldPlayers, [uid](const auto* one) { return one->publicInfo.uid == 0 || byUid(one, uid); });
    if (!slot) {
        slot = worldPlayers.back();
        worldPlayers.pop_back();
    }
    worldPlayers.insert(worldPlayers.begin(), slot);
    return slot;
}

// Speaking in the world channel is enough to be listed, and a world line also supplies the guild
// and VIP level.
void Friends::updateWorldPlayers(const entities::ChatInfo& line) {
    entities::PlayerPublicInfo& info = takeWorldSlot(line.senderUid)->publicInfo;
    copySender(line, info);
    info.vipLevel = line.senderVipLevel;
    info.guildId = line.senderGuildId;
    info.guildName = line.senderGuildName;
    worldPlayerUpdateEvent.trigger();
}

// Takes ownership of the record. A partner is matched by uid or by nickname, so the same person
// does not appear twice. An existing entry is kept and moved to the front with only its level
// renewed.
void Friends::updateRecentChatPlayer(entities::FriendInfo* record) {
    const entities::PlayerPublicInfo& info = record->publicInfo;
    entities::FriendInfo* found = takeOut(recentChatPlayers, [&info](const auto* one) {
        return one->publicInfo.uid == info.uid || one->publicInfo.nickname == info.nickname;
    });
    if (found) {
        // info refers into record, so the level must be copied before record is deleted.
        found->publicInfo.level = info.level;
        delete record;
        record = found;
    }
    recentChatPlayers.insert(recentChatPlayers.begin(), record);
}

// Looks among the friends first, then the guild members, then the world players. If none knows the
// uid, the recent list stays unchanged. Friends and world players are copied because their own
// lists keep the originals; memberRecord already returns a new record.
void Friends::updateRecentChatPlayer(std::uint32_t uid) {
    if (const entities::FriendInfo* mate = findFriend(uid)) {
        updateRecentChatPlayer(copyOf(*mate));
    } else if (entities::FriendInfo* member = memberRecord(uid)) {
        updateRecentChatPlayer(member);
    } else if (const entities::FriendInfo* seen = findWorldPlayer(uid)) {
        updateRecentChatPlayer(copyOf(*seen));
    }
}

std::int32_t Friends::knownState(std::uint32_t uid) const {
    if (const entities::FriendInfo* mate = findFriend(uid)) return mate->state;
    const entities::GuildMember* member = gGuild ? gGuild->getGuildMember(uid) : nullptr;
    if (member) return member->online ? Online : 0;
    // A stranger's state is not tracked, so he is shown as online.
    return Online;
}

entities::FriendInfo* Friends::findWorldPlayer(std::uint32_t uid) const {
    auto seen = std::find_if(worldPlayers.begin(), worldPlayers.end(), [uid](const auto* one) { return byUid(one, uid); });
    return seen == worldPlayers.end() ? nullptr : *seen;
}

// Builds the record from the line itself, so a sender who is in none of the lists can still be
// added. He has just written, hence the online state.
void Friends::updateRecentChatPlayer(const entities::ChatInfo& line) {
    auto* record = new entities::FriendInfo;
    copySender(line, record->publicInfo);
    record->state = Online;
    updateRecentChatPlayer(record);
}

// Sorts notices by number: 1 becomes a system line, 2 and 4 message lines, and 3 an announcement.
// Type 7 goes only to the notice listeners and leaves no chat line; other types are ignored.
void Friends::onNotice(entities::NoticeType type, const std::string& text) {
    switch (static_cast<std::uint32_t>(type)) {
        case 1:
            addNoticeLine(entities::CHAT_SYSTEM, text);
            break;
        case 2:
        case 4:
            addNoticeLine(entities::CHAT_MESSAGE, text);
            break;
        case 3:
            addNoticeLine(entities::CHAT_ANNOUNCE, text);
            break;
        case 7:
            noticeEvent.trigger(text);
            break;
        default:
            break;
    }
}

// Notices are stored in the world list and share its limit with the players' lines. System lines
// are also passed to the notice listeners.
void Friends::addNoticeLine(entities::ChatType type, const std::string& text) {
    auto* line = new entities::ChatInfo;
    line->chatType = type;
    line->message = text;
    worldChats.push_back(line);
    if (type == entities::CHAT_SYSTEM) noticeEvent.trigger(text);
    trimFront(worldChats, ChatLimit);
    // Reading the line after the trim is valid because it is the newest, and the trim deletes from
    // the front.
    addLastChat(*line);
    chatEvent.trigger(entities::CHAT_WORLD);
}

}  // namespace dal
