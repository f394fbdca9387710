/*
 * Adds to a box an arrow that jumps in place without end. createWithBoxInfo builds the node in two
 * steps and releases it if the box setup fails. The tip methods only switch the arrow's
 * visibility, so it goes on jumping while hidden.
 */
#include "scene/map/BigPrizeBox.h"

#include "engine/IntervalActions.h"
#include "engine/Sprite.h"
#include "entities/MapUnitBigPrizeBoxInfo.h"
#include "ui/SpriteLoad.h"

namespace scene::map {

namespace {
constexpr float kArrowHeight = 50;
constexpr float kJumpHeight = 20;
constexpr float kJumpSeconds = 0.8f;
}  // namespace

BigPrizeBox* BigPrizeBox::createWithBoxInfo(Stage& stage, entities::MapUnitBigPrizeBoxInfo* box) {
    auto* node = new BigPrizeBox(stage);
    if (!node->initBigBox(box)) {
        node->release();
        return nullptr;
    }
    return engine::autoreleased(node);
}

bool BigPrizeBox::initBigBox(entities::MapUnitBigPrizeBoxInfo* box) {
    if (!initBox(box)) return false;
    arrow = ui::fixedSprite("scene/map/box_arrow.png");
    arrow->setPosition(0, kArrowHeight);
    // The zero offset makes each jump land where it began, so the repeats don't drift.
    arrow->runAction(engine::RepeatForever::create(engine::JumpBy::create(kJumpSeconds, engine::Point(), kJumpHeight, 1)));
    addChild(arrow, 1);
    return true;
}

void BigPrizeBox::showArrowTip() { arrow->setVisible(true); }

void BigPrizeBox::hideArrowTip() { arrow->setVisible(false); }

}  // namespace scene::map
