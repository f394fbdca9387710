#pragma once

#include <array>

#include "engine/Node.h"
#include "entities/Enums.h"

namespace ui {
class ArmyAvatar;
}

namespace ui::army {

// An army type standing in the formation: two soldiers of it, one behind the other.
class AvatarItem : public engine::Node {
public:
    static AvatarItem* createWithArmyType(entities::ArmyType type);
    using engine::Node::init;
    bool init(entities::ArmyType type);
    bool initWithArmyType(entities::ArmyType type);

    void setArmyType(entities::ArmyType type);
    entities::ArmyType getArmyType() const { return armyType; }
    // Null when the type's animation is missing.
    ArmyAvatar* getSoldier(size_t index) const { return soldiers[index]; }
    // Whether the world rectangle meets the touch rectangle of a soldier (the first only, when asked).
    bool meets(const engine::Rect& rect, bool firstOnly) const;
    // Whether a world point lies in a soldier's touch rectangle.
    bool contains(const engine::Point& point) const;

private:
    entities::ArmyType armyType = entities::ARMY_SENTRY;
    std::array<ArmyAvatar*, 2> soldiers{};
};

}  // namespace ui::army
