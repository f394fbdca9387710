#pragma once

#include <array>
#include <cstdint>

#include "entities/Enums.h"
#include "shared/AutoObserver.h"
#include "ui/BigWindow.h"
#include "ui/friends/FriendTabs.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
namespace scene::main {
class NoticeTip;
}

namespace ui::friends {

class ChatPanel;
class FriendsAddPanel;

// The social window: world, guild and private chats, friends, applications and friend search.
class FriendWindow : public BigWindow {
public:
    static constexpr unsigned kBaseFriendLimit = 30;

    // uid 0: no partner; otherwise his private chat opens once the window is on the scene.
    static FriendWindow* open(FriendTabs tab, std::uint32_t uid);
    static FriendWindow* create(FriendTabs tab, std::uint32_t uid);
    virtual bool initWithTab(FriendTabs tab, std::uint32_t uid);

    void onEnter() override;
    void onExit() override;
    bool onBeforeSelectTab(int index) override;

    void onResetNews();
    void onFriendUpdate();
    void onGuildUpdate(std::uint32_t guildId);
    void onSendInfoClick(std::uint32_t uid);

    ChatPanel* getChatPanel() const { return chatPanel; }
    FriendsAddPanel* getAddPanel() const { return addPanel; }
    // Tab 2, 4 and 3 in that order.
    scene::main::NoticeTip* getBadge(unsigned index) const { return index < badges.size() ? badges[index] : nullptr; }
    engine::Label* getFriendCountLabel() const { return friendCount; }

private:
    void addBadges();
    void onChatReceived(entities::ChatType type);

    FriendTabs initialTab = FRIEND_TAB_WORLD;
    std::uint32_t initialUid = 0;
    ChatPanel* chatPanel = nullptr;
    FriendsAddPanel* addPanel = nullptr;
    std::array<scene::main::NoticeTip*, 3> badges{};
    engine::Sprite* friendCountBackground = nullptr;
    engine::Label* friendCount = nullptr;
    shared::AutoObserver observer;
};

}  // namespace ui::friends
