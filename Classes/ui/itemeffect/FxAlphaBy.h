#pragma once

#include <cstdint>

#include "engine/Action.h"

namespace engine {
class Node;
}

namespace ui::itemeffect {

// Changes the opacity of another node by an amount.
class FxAlphaBy : public engine::IntervalAction {
public:
    static FxAlphaBy* create(float duration, uint8_t change, engine::Node* faded);
    bool initWithDuration(float duration, uint8_t change, engine::Node* faded);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    FxAlphaBy* copy() const override;
    FxAlphaBy* reverse() const override;

protected:
    uint8_t opacityOf() const;

    float change = 0;
    engine::Node* faded = nullptr;  // kept alive by the caller
    uint8_t startOpacity = 0;
};

}  // namespace ui::itemeffect
