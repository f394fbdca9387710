#pragma once

#include "engine/Node.h"

namespace engine {
class Sprite;
}

namespace scene::main {

// The town picture in two halves side by side; the parent of everything on the city.
class CityMap : public engine::Node {
public:
    static CityMap* create();
    bool init() override;

    // The map position that puts the map point at the screen centre, clamped to the edges.
    engine::Point getScrollPosition(const engine::Point& point) const;
    // Moves there in that many seconds, or at once for 0.
    void setViewpointCenter(const engine::Point& point, float seconds);

    engine::Sprite* getLeftHalf() const { return leftHalf; }
    engine::Sprite* getRightHalf() const { return rightHalf; }

private:
    engine::Sprite* leftHalf = nullptr;
    engine::Sprite* rightHalf = nullptr;
};

}  // namespace scene::main
