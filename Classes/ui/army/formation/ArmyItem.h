#pragma once

#include "engine/Node.h"
#include "entities/Enums.h"

namespace engine {
class Sprite;
}

namespace ui::army::formation {

// One army type in the formation's list, marked while it stands in the formation.
class ArmyItem : public engine::Node {
public:
    static ArmyItem* create(entities::ArmyType type);
    using engine::Node::init;
    bool init(entities::ArmyType type);
    bool initWithType(entities::ArmyType type);

    entities::ArmyType getArmyType() const { return static_cast<entities::ArmyType>(getTag()); }
    bool isLocked() const { return locked; }
    engine::Sprite* getBackground() const { return background; }
    // Null when the picture is missing.
    engine::Sprite* getIcon() const { return icon; }
    engine::Sprite* getFightTag() const { return fightTag; }

private:
    engine::Sprite* background = nullptr;
    engine::Sprite* icon = nullptr;
    engine::Sprite* fightTag = nullptr;
    bool locked = false;
};

}  // namespace ui::army::formation
