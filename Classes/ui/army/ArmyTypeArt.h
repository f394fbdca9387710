#pragma once

#include <cstdint>

#include "entities/Enums.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace entities {
struct ArmyInfo;
}

// What the army items of the barrack and formation lists share.
namespace ui::army::art {

constexpr auto kBarrack = static_cast<entities::BuildingType>(1);

// The barrack stands below the type's open level.
bool isLocked(entities::ArmyType type);
// The type's icon, grey when asked; null when the picture is missing.
engine::Sprite* typeIcon(entities::ArmyType type, bool grey);
// The localized type name in the items' bold 16.
engine::Label* typeName(entities::ArmyType type);
// The lock and the open level, around the item's centre.
void addLockMarks(engine::Node* item, entities::ArmyType type, float centreX, float centreY);
// The nature's icon; null when the picture is missing.
engine::Sprite* natureIcon(std::uint32_t nature);
// Puts the nature's icon (tagged kIconTag) into the holder, its name, its level 15 right of the name
// and its description at the character's nature level.
constexpr int kIconTag = 100;
void showNature(engine::Node* holder, engine::Label* name, engine::Label* level, engine::Label* description,
                std::uint32_t nature);
// The record of that type in the army list, or null.
const entities::ArmyInfo* findArmy(entities::ArmyType type);

}  // namespace ui::army::art
