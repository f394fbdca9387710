#pragma once

#include <string>
#include <vector>

#include "scene/map/DirectionType.h"
#include "scene/map/Unit.h"
#include "shared/Event.h"
#include "shared/function.h"

namespace scene::map {

// A walking unit: eight-direction run and stand animations and walks along paths.
class Creature : public Unit {
public:
    static constexpr float ANIMATE_DELAY = 0.2f;
    static constexpr int TAG_MOVE = 901;
    static constexpr int TAG_ANIMATE = 900;
    static constexpr float kDefaultSpeed = 150;

    enum EffectType { EFFECT_NONE = 0, EFFECT_ALARM = 1, EFFECT_FIGHT = 2 };

    using Unit::Unit;
    using Unit::initWithInfo;

    virtual bool initWithBodyName(entities::MapUnitInfo* unitInfo, const std::string& name);
    virtual bool stand(DirectionType direction, bool force);
    virtual bool run(DirectionType direction);
    virtual void onMoveBegin() {}
    virtual void onMoveEnd();
    void setPosition(const engine::Point& point) override;
    using Unit::setPosition;
    void onEnter() override;

    void moveTo(const engine::Point& point, const shared::function<void()>* arrival);
    void moveByPath(const std::vector<engine::Point>& path, const shared::function<void()>* arrival);
    // Ends the walk where the creature stands; it may walk again.
    void halt();
    // The creature stands for good.
    void stopMove();
    void displayEffect(EffectType effect);
    static DirectionType getRandomDirection();
    // The run or stand animation of a direction and whether it is mirrored; null outside 1 to 8.
    static const char* motionName(DirectionType direction, bool runMotion, bool& mirrored);

    bool isRunning() const { return running; }
    bool canWalk() const { return canMove; }
    DirectionType getDirection() const { return direction; }
    float getSpeed() const { return speed; }
    const engine::Size& getBodySize() const { return bodySize; }
    engine::Sprite* getHeadNode() const { return headNode; }
    const std::string& getBodyName() const { return bodyName; }

    shared::Event<void()> arrivalEvent;

protected:
    // Plays "<folder>/<name>/map/<motion>" forever on the sprite under TAG_ANIMATE; false (logged)
    // when missing. The size of its first frame goes to firstFrameSize when given.
    static bool loopMotion(engine::Sprite* sprite, const std::string& folder, const std::string& name,
                           const char* motion, bool mirrored, engine::Size* firstFrameSize);
    void walkLegs(const std::vector<engine::Point>& points, const shared::function<void()>* arrival);

    engine::Size bodySize;
    float speed = kDefaultSpeed;
    std::string bodyName;
    DirectionType direction = DIRECTION_NONE;
    bool running = false;
    bool canMove = true;
    engine::Sprite* headNode = nullptr;
};

}  // namespace scene::map
