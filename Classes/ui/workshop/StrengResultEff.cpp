/*
 * Shows a result picture and animates it once. create picks the picture, and play runs the
 * animation, whose last action calls end to remove the sprite. The node itself stays with its
 * parent, and play needs the sprite, so it cannot follow end.
 */
#include "ui/workshop/StrengResultEff.h"

#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"
#include "ui/bag/BagArt.h"

namespace ui::workshop {

StrengResultEff* StrengResultEff::create(bool success) {
    auto* effect = new StrengResultEff();
    // Not yet autoreleased at this point, so a failed init has to delete the object here.
    if (!effect->initWithResult(success)) {
        delete effect;
        return nullptr;
    }
    effect->autorelease();
    return effect;
}

bool StrengResultEff::initWithResult(bool won) {
    if (!engine::Node::init()) return false;
    success = won;
    sprite = bag::bagSprite(won ? "ui/workshop/strengthen/streng_success.png" : "ui/workshop/strengthen/streng_fail.png");
    addChild(sprite);
    return true;
}

void StrengResultEff::play() {
    sprite->stopAllActions();
    // Starts from nothing so that ScaleTo has something to grow. Success takes 0.1 + 0.5 + 0.2 =
    // 0.8 seconds, failure 0.3 + 0.3 + 1 = 1.6.
    sprite->setScale(0);
    engine::CallFunction* ending = engine::CallFunction::create(this, &StrengResultEff::end);
    if (success) {
        const engine::Point risen = sprite->getPosition() + engine::Point(0, 100);
        sprite->runAction(engine::Sequence::create(
            engine::ScaleTo::create(0.1f, 1), engine::Delay::create(0.5f),
            engine::Spawn::create(engine::FadeOut::create(0.2f), engine::MoveTo::create(0.2f, risen)), ending));
    } else {
        sprite->runAction(engine::Sequence::create(engine::ScaleTo::create(0.3f, 1), engine::FadeOut::create(0.3f),
                                                   engine::Delay::create(1), ending));
    }
}

void StrengResultEff::end() {
    // A second call finds no sprite and does nothing.
    if (!sprite) return;
    sprite->stopAllActions();
    sprite->removeFromParent();
    sprite = nullptr;
}

}  // namespace ui::workshop
