/*
 * Hangs a guide mark, made of an animated ring, an arrow and a caption, on a node. The mark is
 * recognised by its tag and type, which lets add() return the one already there instead of
 * stacking a second.
 */
#include "scene/map/NoviceMark.h"

#include "GameUtils.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "ui/novice/NoviceArrow.h"

namespace scene::map {

namespace {

constexpr float kLabelFontSize = 18;
constexpr float kLabelY = 40;

engine::Sprite* ringSprite() {
    engine::Sprite* ring = engine::Sprite::create();
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    cache->addAnimationFile("effect/guide/around0.animate.plist");
    if (engine::Animation* animation = cache->animationByName("effect/guide/around0")) {
        ring->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    } else {
        // Without the animation the ring is an empty sprite, and the mark still gets its arrow and
        // caption.
        engine::log("animation missing: effect/guide/around0");
    }
    return ring;
}

}  // namespace

NoviceMark* NoviceMark::add(engine::Node* node, float arrowY) {
    // A mark already present keeps its arrow height; the new arrowY is not applied.
    if (NoviceMark* mark = find(node)) return mark;
    NoviceMark* mark = engine::createAutoreleased<NoviceMark>();
    // Tag 0 is the one init() gives the arrow, and the two must stay the same.
    mark->getChildByTag(0)->setPosition(engine::Point(0, arrowY));
    node->addChild(mark, 1, kTag);
    return mark;
}

NoviceMark* NoviceMark::find(engine::Node* node) {
    // A null node, or a child with this tag but another type, gives null.
    return node ? dynamic_cast<NoviceMark*>(node->getChildByTag(kTag)) : nullptr;
}

bool NoviceMark::init() {
    if (!engine::Node::init()) return false;
    ui::novice::NoviceArrow* arrow = ui::novice::NoviceArrow::create();
    arrow->setArrow("", 0);
    addChild(arrow, 2, 0);
    addChild(ringSprite(), 1);
    engine::Label* label = engine::Label::create(GameUtils::getLocalizedString("novice_fight"), "HelveticaNeue",
                                                 kLabelFontSize);
    label->setPosition(engine::Point(0, kLabelY));
    addChild(label, 3);
    return true;
}

}  // namespace scene::map
