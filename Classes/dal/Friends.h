#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "dal/ComponentBase.h"
#include "entities/ChatInfo.h"
#include "entities/Enums.h"
#include "entities/FriendInfo.h"
#include "entities/NoticeType.h"
#include "entities/PlayerPublicInfo.h"
#include "shared/AutoObserver.h"
#include "shared/Event.h"
#include "ui/TipBoxState.h"

namespace client {
class PacketIn;
}

namespace dal {

// The player's friends, applications, recommended and recently seen players, and every chat
// channel with its unread counters; server notices are forwarded into the chat and the banner.
class Friends : public ComponentBase {
public:
    Friends();
    ~Friends() override;
    bool init() override;

    void sendChat(entities::ChatType type, const std::string& text, std::uint32_t uid, const std::string& name);
    // Sent at most once per service life.
    void getHistoryChat();
    void setFriendBan(std::uint32_t uid, bool ban);
    void deleteFriend(std::uint32_t uid);
    void applyAddFriend(const std::string& nickname, std::uint32_t uid);
    void operateApply(std::uint32_t uid, bool accept);
    void getRecommendFriend();
    // Both refuse a uid that is not a friend with a toast.
    void sendEnergy(std::uint32_t uid);
    void acceptEnergy(std::uint32_t uid);

    entities::PlayerPublicInfo* findFriendById(std::uint32_t uid) const;
    // World, guild (read: its counter is cleared) or one partner's private lines; null otherwise.
    std::vector<entities::ChatInfo*>* getChats(entities::ChatType type, std::uint32_t uid);
    entities::FriendInfo* findFriendByName(const std::string& nickname) const;
    // Empties the recommended slots of players who are friends by now.
    void checkRecommendFriend();
    // The n-th filled recommended slot.
    entities::PlayerPublicInfo* getRecommendsByIndex(std::uint16_t n) const;
    void deleteApply(std::uint32_t uid);
    // uid 0: the sum over every sender.
    std::uint32_t getChatMsgCount(std::uint32_t uid) const;
    std::uint32_t getFriendMsgCount(bool friendsOnly) const;
    // uid 0: every counter.
    void clearChatMsgCount(std::uint32_t uid);
    // Keeps the newest 20 partners and refreshes their online states.
    void updateRecentChatPlayerState();
    // Copies the friend, guild member or world player to the head of the recent partners.
    void updateRecentChatPlayer(std::uint32_t uid);
    void confirmOpenVip(ui::TipBoxState state);

    shared::Event<void(std::uint8_t)> friendDeleteEvent;
    shared::Event<void()> friendsUpdateEvent;
    shared::Event<void()> applyUpdateEvent;
    shared::Event<void()> recommendUpdateEvent;
    shared::Event<void()> worldPlayerUpdateEvent;
    shared::Event<void(entities::ChatType)> chatEvent;
    shared::Event<void()> msgCountEvent;
    shared::Event<void()> lastChatEvent;
    shared::Event<void()> energyUpdateEvent;
    shared::Event<void(std::string)> noticeEvent;

    // Apply results still to be silenced; the add-friend panel sets it.
    std::int8_t applyResultSkip = 0;
    std::vector<entities::PlayerPublicInfo*> applies;
    std::uint8_t energySendCount = 0;
    std::uint8_t energyAcceptCount = 0;
    std::int32_t guildMsgCount = 0;
    bool hasNewChat = false;
    shared::AutoObserver observer;
    bool historyPending = true;
    std::vector<entities::ChatInfo*> lastChats;
    std::vector<entities::ChatInfo*> worldChats;
    std::vector<entities::ChatInfo*> guildChats;
    std::map<std::uint32_t, std::vector<entities::ChatInfo*>> privateChats;
    std::map<std::uint32_t, std::uint32_t> msgCounts;
    std::vector<entities::FriendInfo*> friends;
    std::vector<entities::PlayerPublicInfo*> recommends;
    std::vector<entities::FriendInfo*> worldPlayers;
    std::vector<entities::FriendInfo*> recentChatPlayers;
    std::vector<std::uint32_t> appliedIds;

private:
    void handleFriendUpdate(client::PacketIn& packet);
    void handleFriendStateUpdate(client::PacketIn& packet);
    void handleApplyUpdate(client::PacketIn& packet);
    void handleRecommendFriends(client::PacketIn& packet);
    void handleChat(client::PacketIn& packet);
    void handleApplyResponse(client::PacketIn& packet);
    void handleFriendDelete(client::PacketIn& packet);
    void handleEnergyListUpdate(client::PacketIn& packet);
    void handleEnergySendRespose(client::PacketIn& packet);
    void handleEnergyAcceptRespose(client::PacketIn& packet);
    void handleWorldPlayer(client::PacketIn& packet);
    void onNotice(entities::NoticeType type, const std::string& text);

    entities::FriendInfo* findFriend(std::uint32_t uid) const;
    entities::FriendInfo* findWorldPlayer(std::uint32_t uid) const;
    // A partner's state: the friend's, else the guild member's online flag, else online.
    std::int32_t knownState(std::uint32_t uid) const;
    void sortFriends();
    void addPrivateInfo(entities::ChatInfo* line, bool raise);
    void addLastChat(const entities::ChatInfo& line);
    void addNoticeLine(entities::ChatType type, const std::string& text);
    void updateWorldPlayers(const entities::ChatInfo& line);
    // Takes out the slot for uid (or the last one) and puts it at the head.
    entities::FriendInfo* takeWorldSlot(std::uint32_t uid);
    void updateRecentChatPlayer(entities::FriendInfo* record);
    void updateRecentChatPlayer(const entities::ChatInfo& line);
    // Sends a one-uid energy request when uid is a friend.
    void sendEnergyRequest(std::uint16_t opcode, std::uint32_t uid);
};

extern Friends* gFriends;

}  // namespace dal
