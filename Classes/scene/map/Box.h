#pragma once

#include "scene/map/Unit.h"
#include "shared/AutoObserver.h"

namespace engine {
class Touch;
}

namespace entities {
class MapUnitBoxInfo;
}

namespace scene::map {

// A treasure box: a tap opens its contents once the server has told them.
class Box : public Unit {
public:
    // The box's tap area on its main sprite.
    static constexpr float kTouchSide = 100;

    using Unit::Unit;
    void onClick();
    void onPick();
    // The world point lies on the box: it is clicked and true.
    bool checkInteractDistance(const engine::Point& world);
    bool tryCheckTouch(engine::Touch* touch);

protected:
    bool initBox(entities::MapUnitBoxInfo* box);

    shared::AutoObserver observer;
};

}  // namespace scene::map
