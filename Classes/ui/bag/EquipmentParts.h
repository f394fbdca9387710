#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "entities/Enums.h"
#include "shared/function.h"
#include "ui/ClickableNode.h"

namespace engine {
class CharMapLabel;
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace entities {
class PlayerPublicInfo;
}

namespace ui::vip {
class VipTag;
}

namespace ui::bag {

class ItemSlot;

// What the own equipment panel and another player's share: the head row with level, nickname,
// guild and VIP badge, the nine worn slots, the score bar and the hidden dress button.
struct EquipmentHead {
    engine::Label* level = nullptr;
    engine::Label* nickname = nullptr;
    engine::Sprite* guildSprite = nullptr;
    engine::Label* guild = nullptr;
    vip::VipTag* vipTag = nullptr;
};

using EquipSlots = std::array<ItemSlot*, 9>;

// The sheets both panels use and their background, whose size the panel takes.
void addEquipmentBackground(engine::Node& panel);
EquipmentHead addEquipmentHead(engine::Node& panel);
// Each slot gets its own click handler from makeHandler.
EquipSlots addEquipSlots(engine::Node& panel, const std::function<ClickableNode::Handler()>& makeHandler);
engine::CharMapLabel* addScoreBar(engine::Node& panel, float y);
void addDressButton(engine::Node& panel);
void showHead(const EquipmentHead& head, const entities::PlayerPublicInfo& info, bool guildShown);
// The slot of positions 1-9, null otherwise.
ItemSlot* slotAt(const EquipSlots& slots, entities::EquipPositionType position);
// The VIP window, the badge's action on both panels.
void openVipWindow();

}  // namespace ui::bag
