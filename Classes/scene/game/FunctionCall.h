#pragma once

#include "engine/Action.h"
#include "shared/function.h"

namespace scene::game {

// An instant action that runs a bound callable: bound to a liveness token, it does nothing once
// its owner is gone, which the engine's call action cannot promise for objects that are no nodes.
class FunctionCall : public engine::InstantAction {
public:
    static FunctionCall* create(const shared::function<void()>& call);
    void update(float t) override;
    FunctionCall* copy() const override;

private:
    shared::function<void()> call_;
};

}  // namespace scene::game
