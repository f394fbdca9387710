/*
 * Fades one node while running on another: the action's target only drives the time, and the
 * opacity is read from and written to the faded node. The starting value is taken when the action
 * starts, not when it is created.
 */
#include "ui/itemeffect/FxAlphaBy.h"

#include "engine/Node.h"
#include "ui/itemeffect/EffectMath.h"
#include "engine/Tintable.h"

namespace ui::itemeffect {

FxAlphaBy* FxAlphaBy::create(float duration, uint8_t change, engine::Node* faded) {
    return madeWithDuration<FxAlphaBy>(duration, change, faded);
}

bool FxAlphaBy::initWithDuration(float duration, uint8_t by, engine::Node* node) {
    setDuration(duration);
    change = by;
    faded = node;
    return true;
}

// A node that is not Tintable counts as fully opaque, and update leaves it alone.
uint8_t FxAlphaBy::opacityOf() const {
    const auto* tinted = dynamic_cast<const engine::Tintable*>(faded);
    return tinted ? tinted->getOpacity() : 255;
}

void FxAlphaBy::startWithTarget(engine::Node* target) {
    engine::IntervalAction::startWithTarget(target);
    startOpacity = opacityOf();
}

void FxAlphaBy::update(float t) {
    if (auto* tinted = dynamic_cast<engine::Tintable*>(faded)) {
        // From opacity 50 with a change of 100, half the time gives 100.
        tinted->setOpacity(static_cast<uint8_t>(static_cast<int>(startOpacity + t * change)));
    }
}

FxAlphaBy* FxAlphaBy::copy() const { return create(getDuration(), static_cast<uint8_t>(change), faded); }

FxAlphaBy* FxAlphaBy::reverse() const {
    return create(getDuration(), static_cast<uint8_t>(startOpacity - opacityOf()), faded);
}

}  // namespace ui::itemeffect
