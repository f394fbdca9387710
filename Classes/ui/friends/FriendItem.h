#pragma once

#include <cstdint>

#include "engine/TableCell.h"
#include "entities/Enums.h"
#include "shared/AutoObserver.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine
namespace entities {
struct FriendInfo;
struct GuildMember;
}  // namespace entities
namespace scene::main {
class NoticeTip;
}

namespace ui::friends {

// A row of the chat panel's player table: a friend, world player, recent partner, guild member,
// or the row that stands for the pending applications. It keeps the uid and finds the record
// when it needs it (the services free and reuse their records).
class FriendItem : public engine::TableCell {
public:
    static FriendItem* create();
    bool init() override;
    void onExit() override;

    // None: the applications row.
    void setData(const entities::FriendInfo* mate, bool friendsMode);
    void setGuildMember(const entities::GuildMember& member);
    void setSelectBgVisible(bool visible);
    // The badge: on every chat, unread-count and applications event of the friends service.
    void onResetNews();
    void onChatReceived(entities::ChatType type);
    void runTipAction(bool on);

    std::uint32_t getUid() const { return uid; }
    bool isApplicationsRow() const { return applicationsRow; }
    bool isMemberRow() const { return memberRow; }
    bool isSelectedLook() const;
    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Label* getLevelLabel() const { return levelLabel; }
    engine::Label* getEnergyHint() const { return energyHint; }
    engine::Sprite* getBannedMark() const { return bannedMark; }
    scene::main::NoticeTip* getBadge() const { return badge; }

private:
    void setHead(std::uint32_t profession, std::uint32_t gender, bool grey);
    void clearRow();

    engine::Sprite* selectedLook = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* levelLabel = nullptr;
    engine::Label* dutyLabel = nullptr;
    engine::Label* energyHint = nullptr;
    engine::Sprite* vipMark = nullptr;
    engine::Sprite* bannedMark = nullptr;
    engine::Node* head = nullptr;
    scene::main::NoticeTip* badge = nullptr;
    std::uint32_t uid = 0;
    bool applicationsRow = false;
    bool memberRow = false;
    bool friendsMode = false;
    bool blinking = false;
    shared::AutoObserver observer;
};

}  // namespace ui::friends
