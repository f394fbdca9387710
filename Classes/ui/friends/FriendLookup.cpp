/*
 * Turns a uid into the live record behind it, by scanning a list held by dal::gFriends or by
 * asking dal::gGuild for a guild member. Every lookup gives null when the owning global is absent
 * or the uid is 0, so callers test only the result. findOnTab and findAnywhere just choose among
 * the three list lookups, and nothing is cached between calls.
 */
#include "ui/friends/FriendLookup.h"

#include <vector>

#include "dal/Friends.h"
#include "dal/Guild.h"
#include "entities/FriendInfo.h"
#include "entities/GuildMember.h"

namespace ui::friends {

namespace {

entities::FriendInfo* findIn(const std::vector<entities::FriendInfo*>& list, std::uint32_t uid) {
    // Zero stands for no player, so an unset uid can't match a record whose own uid is still 0.
    if (uid == 0) return nullptr;
    for (entities::FriendInfo* one : list) {
        if (one->publicInfo.uid == uid) return one;
    }
    return nullptr;
}

}  // namespace

entities::FriendInfo* FriendLookup::findFriend(std::uint32_t uid) {
    return dal::gFriends ? findIn(dal::gFriends->friends, uid) : nullptr;
}

entities::FriendInfo* FriendLookup::findRecent(std::uint32_t uid) {
    return dal::gFriends ? findIn(dal::gFriends->recentChatPlayers, uid) : nullptr;
}

entities::FriendInfo* FriendLookup::findWorld(std::uint32_t uid) {
    return dal::gFriends ? findIn(dal::gFriends->worldPlayers, uid) : nullptr;
}

entities::GuildMember* FriendLookup::findMember(std::uint32_t uid) {
    return dal::gGuild && uid != 0 ? dal::gGuild->getGuildMember(uid) : nullptr;
}

entities::FriendInfo* FriendLookup::findOnTab(FriendTabs tab, std::uint32_t uid) {
    switch (tab) {
        case FRIEND_TAB_WORLD:
            return findWorld(uid);
        case FRIEND_TAB_FRIENDS:
            return findFriend(uid);
        case FRIEND_TAB_PRIVATE:
            return findRecent(uid);
        // The guild tab ends here too: its people are GuildMember records, reached through
        // findMember.
        default:
            return nullptr;
    }
}

entities::FriendInfo* FriendLookup::findAnywhere(std::uint32_t uid) {
    if (entities::FriendInfo* one = findFriend(uid)) return one;
    if (entities::FriendInfo* one = findRecent(uid)) return one;
    return findWorld(uid);
}

}  // namespace ui::friends
