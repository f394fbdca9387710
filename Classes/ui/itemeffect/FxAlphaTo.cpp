/*
 * Turns a final opacity into the change that FxAlphaBy applies on each update.
 */
#include "ui/itemeffect/FxAlphaTo.h"

#include "ui/itemeffect/EffectMath.h"

namespace ui::itemeffect {

FxAlphaTo* FxAlphaTo::create(float duration, uint8_t finalOpacity, engine::Node* faded) {
    return madeWithDuration<FxAlphaTo>(duration, finalOpacity, faded);
}

bool FxAlphaTo::initWithDuration(float duration, uint8_t to, engine::Node* node) {
    finalOpacity = to;
    // The change stays 0 for now, as the starting opacity is known only once the action starts.
    return FxAlphaBy::initWithDuration(duration, 0, node);
}

void FxAlphaTo::startWithTarget(engine::Node* target) {
    FxAlphaBy::startWithTarget(target);
    // Going from 200 to 50 gives -150, which is why change is a float.
    change = static_cast<float>(finalOpacity) - static_cast<float>(startOpacity);
}

FxAlphaTo* FxAlphaTo::copy() const { return create(getDuration(), finalOpacity, faded); }

// Leads back to the opacity recorded at the start, so the action must have been started before.
FxAlphaTo* FxAlphaTo::reverse() const { return create(getDuration(), startOpacity, faded); }

}  // namespace ui::itemeffect
