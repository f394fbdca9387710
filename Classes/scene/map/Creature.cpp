/*
 * Turns a direction and a running flag into a looping, possibly mirrored body animation, and walks
 * the creature along points as one tagged action sequence. run and stand share motionName and
 * loopMotion, and both record the new direction. Walks go through walkLegs, whose sequence ends in
 * onMoveEnd. Animation and walk carry separate tags, so either can be replaced without stopping
 * the other.
 */
#include "scene/map/Creature.h"

#include "GameUtils.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/AnimationFrame.h"
#include "engine/Array.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "entities/MapUnitInfo.h"
#include "scene/map/MoveToPoint.h"
#include "ui/SpriteLoad.h"

namespace scene::map {

namespace {

// Run and stand mirror separately because a diagonal stand borrows the plain up or down animation:
// up-left (7, row 6) runs as run_right_up mirrored but stands as stand_up unmirrored.
struct Motion {
    const char* run;
    const char* stand;
    bool runMirrored;
    bool standMirrored;
};

// By direction 1 to 8: left-hand directions mirror the right-hand animation.
constexpr Motion kMotions[] = {
    {"run_up", "stand_up", false, false},
    {"run_down", "stand_down", false, false},
    {"run_right", "stand_right", true, true},
    {"run_right", "stand_right", false, false},
    {"run_right_up", "stand_up", false, false},
    {"run_right_down", "stand_down", false, false},
    {"run_right_up", "stand_up", true, false},
    {"run_right_down", "stand_down", true, false},
};

constexpr float kHeadAboveBody = 30;
const engine::Point kShadowOffset{-5, 2};

}  // namespace

const char* Creature::motionName(DirectionType direction, bool runMotion, bool& mirrored) {
    // mirrored is left untouched on this path, so callers set it to false first.
    if (direction < DIRECTION_UP || direction > DIRECTION_DOWN_LEFT) return nullptr;
    const Motion& motion = kMotions[direction - 1];
    mirrored = runMotion ? motion.runMirrored : motion.standMirrored;
    return runMotion ? motion.run : motion.stand;
}

bool Creature::initWithBodyName(entities::MapUnitInfo* unitInfo, const std::string& name) {
    if (!Unit::initWithInfo(unitInfo)) return false;
    bodyName = name;
    engine::AnimationCache::getInstance()->addAnimationFile("body/" + bodyName + "/map.animate.plist");
    // No real direction equals this, so the first stand with one gets past the unchanged check and
    // starts an animation.
    direction = DIRECTION_NONE;
    engine::Sprite* shadow = ui::fixedSprite("scene/map/shadow.png");
    shadow->setPosition(kShadowOffset);
    addChild(shadow, -6);
    headNode = engine::Sprite::create();
    addChild(headNode, 500);
    return true;
}

void Creature::onEnter() {
    Unit::onEnter();
    // bodySize is filled by stand, so the height used is the one last measured before entering: 80
    // puts the head node at 110.
    headNode->setPositionY(bodySize.height + kHeadAboveBody);
}

void Creature::setPosition(const engine::Point& point) {
    Unit::setPosition(point);
    if (info) info->position = point;
}

bool Creature::loopMotion(engine::Sprite* sprite, const std::string& folder, const std::string& name,
                          const char* motion, bool mirrored, engine::Size* firstFrameSize) {
    sprite->setFlipX(mirrored);
    const std::string path = folder + "/" + name + "/map/" + (motion ? motion : "");
    engine::Animation* animation = motion ? engine::AnimationCache::getInstance()->animationByName(path) : nullptr;
    // Returns before the old loop is stopped, so a sprite whose new animation is missing keeps
    // playing its last one.
    if (!animation) {
        engine::log("not found motion: %s", path.c_str());
        return false;
    }
    animation->setDelayPerUnit(ANIMATE_DELAY);
    if (firstFrameSize && animation->getFrames() && !animation->getFrames()->empty()) {
        auto* first = static_cast<engine::AnimationFrame*>(animation->getFrames()->at(0));
        if (first->getSpriteFrame()) *firstFrameSize = first->getSpriteFrame()->getOriginalSize();
    }
    sprite->stopActionByTag(TAG_ANIMATE);
    engine::Action* loop = engine::RepeatForever::create(engine::Animate::create(animation));
    loop->setTag(TAG_ANIMATE);
    sprite->runAction(loop);
    return true;
}

bool Creature::run(DirectionType newDirection) {
    // Repeated calls with the same direction end here, so the loop is not restarted from its first
    // frame.
    if (running && direction == newDirection) return false;
    running = true;
    bool mirrored = false;
    const char* motion = motionName(newDirection, true, mirrored);
    direction = newDirection;
    return loopMotion(mainSprite, "body", bodyName, motion, mirrored, nullptr);
}

bool Creature::stand(DirectionType newDirection, bool force) {
    // force gets past this check to restart the loop and measure bodySize again. A false result
    // means either no change or no animation.
    if (!running && direction == newDirection && !force) return false;
    running = false;
    bool mirrored = false;
    const char* motion = motionName(newDirection, false, mirrored);
    direction = newDirection;
    return loopMotion(mainSprite, "body", bodyName, motion, mirrored, &bodySize);
}

void Creature::moveTo(const engine::Point& point, const shared::function<void()>* arrival) {
    walkLegs({point}, arrival);
}

void Creature::moveByPath(const std::vector<engine::Point>& path, const shared::function<void()>* arrival) {
    if (!path.empty()) walkLegs(path, arrival);
}

// Chains one leg per point, each starting where the one before ends, beginning at the present
// position. A new walk drops the listeners of the earlier one without calling them. Once stopMove
// has cleared canMove, nothing starts and the given arrival is not called.
void Creature::walkLegs(const std::vector<engine::Point>& points, const shared::function<void()>* arrival) {
    if (!canMove) return;
    arrivalEvent.markAllRemoved();
    if (arrival && *arrival) arrivalEvent.once(*arrival);
    onMoveBegin();
    std::vector<engine::FiniteTimeAction*> legs;
    engine::Point from = getPosition();
    for (const engine::Point& to : points) {
        legs.push_back(MoveToPoint::create(from, to, speed));
        from = to;
    }
    legs.push_back(engine::CallFunction::create(this, &Creature::onMoveEnd));
    stopActionByTag(TAG_MOVE);
    engine::Action* walk = engine::Sequence::createWithList(legs);
    walk->setTag(TAG_MOVE);
    runAction(walk);
}

// The cut sequence does not reach onMoveEnd, so arrival listeners are not told.
void Creature::halt() {
    stopActionByTag(TAG_MOVE);
    stand(direction, false);
}

void Creature::stopMove() {
    canMove = false;
    halt();
}

void Creature::onMoveEnd() {
    // Standing comes first, so that a listener which starts the next walk is not overridden by the
    // stand.
    stand(direction, false);
    arrivalEvent.trigger();
}

void Creature::displayEffect(EffectType effect) {
    const char* name = effect == EFFECT_ALARM ? "effect/dt/jingbao" : effect == EFFECT_FIGHT ? "effect/dt/jiaozhan" : nullptr;
    if (effect == EFFECT_NONE) {
        headNode->setVisible(false);
        headNode->stopAllActions();
        return;
    }
    // An unknown effect leaves the head node as it was.
    if (!name) return;
    headNode->setVisible(true);
    headNode->stopAllActions();
    engine::AnimationCache::getInstance()->addAnimationFile(std::string(name) + ".animate.plist");
    runEffect(headNode, name, true);
}

DirectionType Creature::getRandomDirection() { return static_cast<DirectionType>(GameUtils::getRandom(1, 9)); }

}  // namespace scene::map
