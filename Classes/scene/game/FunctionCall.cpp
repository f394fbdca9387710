/*
 * Wraps a callable as an instant action and skips an empty one; copy returns a new action that,
 * unlike create's, is not autoreleased.
 */
#include "scene/game/FunctionCall.h"

namespace scene::game {

FunctionCall* FunctionCall::create(const shared::function<void()>& call) {
    auto* action = new FunctionCall();
    action->call_ = call;
    return engine::autoreleased(action);
}

void FunctionCall::update(float) {
    if (call_) call_();
}

FunctionCall* FunctionCall::copy() const {
    auto* action = new FunctionCall();
    action->call_ = call_;
    return action;
}

}  // namespace scene::game
