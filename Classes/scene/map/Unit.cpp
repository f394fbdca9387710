/*
 * Gives a map unit its sprite, its place and its drawing order. initWithInfo holds on to the
 * unit's data and positions the node, and setPosition derives the order from the height, so lower
 * units are drawn in front. Effects are loaded into the shared animation cache and run on the
 * sprite.
 */
#include "scene/map/Unit.h"

#include <cmath>
#include <limits>

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"
#include "entities/MapUnitInfo.h"

namespace scene::map {

namespace {
constexpr double kTopOrder = 999999;
constexpr float kEffectFrameSeconds = 0.2f;

// trunc(999999 - y), kept within the int range whatever the height.
int drawOrderFor(float y) {
    const double order = std::trunc(kTopOrder - static_cast<double>(y));
    // Compared as double, because casting an out-of-range double to int is undefined in C++.
    if (order >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (order <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(order);
}
}  // namespace

Unit::~Unit() {
    // Matches the retain in initWithInfo; info is still null when that failed early.
    if (info) info->release();
}

bool Unit::initWithInfo(entities::MapUnitInfo* unitInfo) {
    if (!unitInfo || !engine::Node::init()) return false;
    info = unitInfo;
    info->retain();
    mainSprite = engine::Sprite::create();
    addChild(mainSprite);
    setTag(static_cast<int>(info->unitId));
    setPosition(info->position);
    return true;
}

void Unit::setPosition(const engine::Point& point) {
    engine::Node::setPosition(point);
    // lastHeight changes only on a re-sort, so small steps add up: from 100, a move to 115 keeps
    // the order, and a further one to 121 sets it to 999878.
    if (!orderStale && std::fabs(point.y - lastHeight) < kResortHeight) return;
    orderStale = false;
    lastHeight = point.y;
    setZOrder(drawOrderFor(point.y));
}

void Unit::playEffect(const char* name, bool loop) {
    const std::string path = std::string("effect/") + name;
    engine::AnimationCache::getInstance()->addAnimationFile(path + ".animate.plist");
    runEffect(mainSprite, path, loop);
}

bool Unit::runEffect(engine::Sprite* sprite, const std::string& path, bool loop) {
    engine::Animation* animation = engine::AnimationCache::getInstance()->animationByName(path);
    if (!animation || !sprite) return false;
    animation->setDelayPerUnit(kEffectFrameSeconds);
    engine::Animate* animate = engine::Animate::create(animation);
    sprite->runAction(loop ? static_cast<engine::Action*>(engine::RepeatForever::create(animate)) : animate);
    return true;
}

}  // namespace scene::map
