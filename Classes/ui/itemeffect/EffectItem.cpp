/*
 * Builds an item icon from a copy of its data and flies it to a goal near the lower right corner,
 * where it removes itself. The owner must add and position the item before runEffect, which
 * measures the flight from the current position.
 */
#include "ui/itemeffect/EffectItem.h"

#include "engine/Director.h"
#include "engine/EaseActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "ui/itemeffect/FxParabolaBy.h"

namespace ui::itemeffect {

namespace {
constexpr int LastFlyingKind = 6;
constexpr float FlightSeconds = 3;
const engine::Point GoalFromLowerRight(-160, 30);
}  // namespace

EffectItem* EffectItem::createItemWithData(const ItemData* source) {
    auto* item = new EffectItem();
    if (!source || !item->init()) {
        delete item;
        return nullptr;
    }
    item->data = *source;
    if (engine::Sprite* icon = engine::Sprite::create("items/" + item->data.icon)) item->addChild(icon);
    item->autorelease();
    return item;
}

void EffectItem::runEffect() {
    // Kinds above 6 get no animation and so are not removed by reachGoal either.
    if (data.kind > LastFlyingKind) return;
    const engine::Size window = engine::Director::getInstance()->getWindowSize();
    // A window 960 wide puts the goal at (800, 30).
    const engine::Point goal(window.width + GoalFromLowerRight.x, GoalFromLowerRight.y);
    runAction(engine::Sequence::create(
        engine::EaseExponentialInOut::create(FxParabolaBy::create(FlightSeconds, goal - getPosition(), 100, true)),
        engine::CallFunctionWithNode::create(this, &EffectItem::reachGoal)));
    setScale(0.2f);
    // Runs alongside the flight: 1 second of growing and 2 of shrinking match its 3 seconds.
    runAction(engine::Sequence::create(engine::ScaleTo::create(1, 1.0f), engine::ScaleTo::create(2, 0.8f)));
}

void EffectItem::reachGoal(engine::Node* node) { node->removeFromParentAndCleanup(true); }

}  // namespace ui::itemeffect
