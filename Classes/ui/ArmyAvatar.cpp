/*
 * Builds a mirrored avatar from an army template and works out the rectangle its figure covers on
 * screen. Creation and later updates both pass through getAnimationByArmyTpl, which remembers the
 * template and loads its animation. The rectangle is then chosen by that template's type.
 */
#include "ui/ArmyAvatar.h"

#include "engine/Sprite.h"
#include "entities/ArmyTpl.h"

namespace ui {

namespace {

// Offsets from the body's origin and size of the figure, by army type.
engine::Rect figureOf(int armyType, const engine::Size& body) {
    switch (armyType) {
        case 0:
        case 8: return engine::Rect(456, 364, 92, 132);
        case 1: return engine::Rect(457, 377, 112, 155);
        case 2: return engine::Rect(453, 372, 166, 155);
        case 3: return engine::Rect(436, 370, 166, 255);
        case 4:
        case 7: return engine::Rect(425, 384, 155, 140);
        case 5: return engine::Rect(464, 379, 127, 156);
        case 6: return engine::Rect(474, 374, 165, 234);
        default: return engine::Rect(engine::Point(), body);
    }
}

}  // namespace

ArmyAvatar* ArmyAvatar::createWithArmyTpl(const entities::ArmyTpl* tpl) {
    auto* avatar = new ArmyAvatar();
    // A failed avatar is deleted directly, because it has not been autoreleased yet.
    if (!avatar->initWithArmyTpl(tpl)) {
        delete avatar;
        return nullptr;
    }
    avatar->autorelease();
    return avatar;
}

bool ArmyAvatar::initWithArmyTpl(const entities::ArmyTpl* tpl) {
    // The null test must come first, as the animation lookup reads the template's resource key.
    if (tpl == nullptr || !initWithAnimation(getAnimationByArmyTpl(tpl), kFrameDelay)) return false;
    // The body exists only after the init above has succeeded.
    body->setFlipX(true);
    return true;
}

engine::Animation* ArmyAvatar::getAnimationByArmyTpl(const entities::ArmyTpl* tpl) {
    // Only the pointer is kept, so the template must stay valid for as long as getRect may read
    // its type.
    armyTpl = tpl;
    return loadAnimation("body/%s/game.animate.plist", "body/%s/game/stand", tpl->resKey);
}

bool ArmyAvatar::updateWithArmyTpl(const entities::ArmyTpl* tpl) {
    return tpl != nullptr && updateAnimation(getAnimationByArmyTpl(tpl));
}

engine::Rect ArmyAvatar::getRect() {
    const engine::Point origin = body->convertToWorldSpace(engine::Point());
    // With no template, -1 falls to the default case, which gives the whole body. For type 1 and a
    // body origin at (100, 50), the result starts at (557, 427) and measures 112 by 155.
    const engine::Rect figure = figureOf(armyTpl ? armyTpl->type : -1, body->getContentSize());
    return engine::Rect(origin + figure.origin, figure.size);
}

}  // namespace ui
