#pragma once

#include <cstdint>
#include <string>

#include "engine/Layer.h"
#include "shared/AutoObserver.h"
#include "shared/Event.h"
#include "ui/TipBoxState.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine
namespace entities {
struct FriendInfo;
struct GuildMember;
}  // namespace entities
namespace ui {
class Button;
}

namespace ui::friends {

// The card of the selected player: friendship, message, equipment and energy gifts. It keeps
// the uid and finds the record each time it is used.
class FriendInfoLayer : public engine::Layer {
public:
    static constexpr unsigned kMaxGiftsSent = 20;
    static constexpr unsigned kMaxGiftsAccepted = 15;
    static constexpr unsigned kEnergyCap = 200;

    static FriendInfoLayer* create();
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    void setData(const entities::FriendInfo& player);
    void setGuildData(const entities::GuildMember& member);
    void setEnergyTip();

    void onAddFriend(engine::Object* sender);
    void onSendMessage(engine::Object* sender);
    void onDelete(engine::Object* sender);
    void onEquipment(engine::Object* sender);
    void onGiveEnergy(engine::Object* sender);
    void onAcceptEnergy(engine::Object* sender);

    shared::Event<void(std::uint32_t)> sendMessageEvent;

    std::uint32_t getUid() const { return uid; }
    Button* getAddButton() const { return addFriendButton; }
    Button* getMessageButton() const { return messageButton; }
    Button* getDeleteButton() const { return deleteButton; }
    Button* getEquipButton() const { return equipButton; }
    Button* getGiveButton() const { return giveButton; }
    Button* getAcceptButton() const { return acceptButton; }
    engine::Sprite* getAcceptedMark() const { return acceptedMark; }
    engine::Sprite* getSentMark() const { return sentMark; }
    engine::Label* getGiftText() const { return giftText; }
    engine::Label* getNameLabel() const { return nameLabel; }

private:
    Button* makeButton(const std::string& stem, bool withDisabled, float x, float y);
    void show(std::uint32_t playerUid, const std::string& nickname, unsigned level, std::uint32_t profession,
              std::uint32_t gender, bool online);
    void onDeleteConfirm(TipBoxState state);
    void onAcceptConfirm(TipBoxState state);

    engine::Label* nameLabel = nullptr;
    engine::Label* levelLabel = nullptr;
    engine::Label* professionLabel = nullptr;
    engine::Node* head = nullptr;
    Button* addFriendButton = nullptr;
    Button* messageButton = nullptr;
    Button* deleteButton = nullptr;
    Button* equipButton = nullptr;
    Button* giveButton = nullptr;
    Button* acceptButton = nullptr;
    engine::Sprite* acceptedMark = nullptr;
    engine::Sprite* sentMark = nullptr;
    engine::Label* giftText = nullptr;
    std::uint32_t uid = 0;
    bool memberShown = false;
    shared::AutoObserver observer;
};

}  // namespace ui::friends
