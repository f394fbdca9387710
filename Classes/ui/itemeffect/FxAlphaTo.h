/*
 * Declares a fade that stores where the opacity should end and leaves the updates to its base
 * class, which needs only the change worked out at the start.
 */
#pragma once

#include "ui/itemeffect/FxAlphaBy.h"

namespace ui::itemeffect {

// Fades another node to a final opacity.
class FxAlphaTo : public FxAlphaBy {
public:
    static FxAlphaTo* create(float duration, uint8_t finalOpacity, engine::Node* faded);
    bool initWithDuration(float duration, uint8_t finalOpacity, engine::Node* faded);

    void startWithTarget(engine::Node* target) override;
    FxAlphaTo* copy() const override;
    FxAlphaTo* reverse() const override;

private:
    uint8_t finalOpacity = 0;
};

}  // namespace ui::itemeffect
