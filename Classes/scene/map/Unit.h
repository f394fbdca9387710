#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {
class Sprite;
}

namespace entities {
class MapUnitInfo;
}

namespace scene::map {

class Stage;

// A map unit of the map service drawn on the stage; keeps its drawing order by height.
class Unit : public engine::Node {
public:
    // Height a unit moves before it is sorted again.
    static constexpr float kResortHeight = 20;

    explicit Unit(Stage& stage) : stage(stage) {}
    ~Unit() override;

    virtual bool initWithInfo(entities::MapUnitInfo* info);
    virtual void onBeforeRemove() {}
    void setPosition(const engine::Point& point) override;
    using engine::Node::setPosition;
    // Plays "effect/<name>" on the main sprite; nothing when the animation is missing.
    void playEffect(const char* name, bool loop);

    entities::MapUnitInfo* getInfo() const { return info; }
    engine::Sprite* getMainSprite() const { return mainSprite; }
    Stage& getStage() const { return stage; }

protected:
    // Runs the cached animation at path on the sprite (0.2 s a frame), once or forever; false when
    // it is missing.
    static bool runEffect(engine::Sprite* sprite, const std::string& path, bool loop);

    Stage& stage;
    engine::Sprite* mainSprite = nullptr;
    entities::MapUnitInfo* info = nullptr;
    float lastHeight = 0;
    bool orderStale = true;
};

}  // namespace scene::map
