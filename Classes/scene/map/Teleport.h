#pragma once

#include "scene/map/Unit.h"

namespace scene::map {

// The way to the next maze floor, open once the map is passed.
class Teleport : public Unit {
public:
    static constexpr float kEnterRange = 100;
    static constexpr float kCheckSeconds = 0.33f;

    static Teleport* createWithInfo(Stage& stage, entities::MapUnitInfo* unitInfo);
    using Unit::Unit;
    bool initWithInfo(entities::MapUnitInfo* unitInfo) override;
    void setPosition(const engine::Point& point) override;
    using Unit::setPosition;

    bool isActive() const { return active; }
    bool isPlayerInside() const { return playerInside; }

private:
    void checkEnter(float dt);

    bool active = false;
    bool playerInside = false;
};

}  // namespace scene::map
