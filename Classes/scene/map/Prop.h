#pragma once

#include "scene/map/Unit.h"

namespace entities {
class MapUnitPropInfo;
}

namespace scene::map {

// A pick-up taken by walking near it; the server then takes it away.
class Prop : public Unit {
public:
    static constexpr float kPickRange = 220;
    static constexpr float kCheckSeconds = 0.33f;

    static Prop* createWithPropInfo(Stage& stage, entities::MapUnitPropInfo* prop);
    using Unit::Unit;
    bool isActive() const { return active; }

private:
    bool initProp(entities::MapUnitPropInfo* prop);
    void checkPick(float dt);

    bool active = true;
};

}  // namespace scene::map
