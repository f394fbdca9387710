#pragma once

#include <cstdint>

#include "ui/friends/FriendTabs.h"

namespace entities {
struct FriendInfo;
struct GuildMember;
}  // namespace entities

namespace ui::friends {

// The social rows keep uids, never records: friend-list replies, recent-partner trims, member
// lists and refilled world slots free or reuse the records. These find the live one.
class FriendLookup {
public:
    static entities::FriendInfo* findFriend(std::uint32_t uid);
    static entities::FriendInfo* findRecent(std::uint32_t uid);
    static entities::FriendInfo* findWorld(std::uint32_t uid);
    static entities::GuildMember* findMember(std::uint32_t uid);
    // The record a tab's row of that uid stands for: world player, friend or recent partner.
    static entities::FriendInfo* findOnTab(FriendTabs tab, std::uint32_t uid);
    // A friend first, then a recent partner, then a world player.
    static entities::FriendInfo* findAnywhere(std::uint32_t uid);
};

}  // namespace ui::friends
