/*
 * Actions that do their whole work in one update and ignore its progress value. They call a
 * function or show, hide, toggle, place or remove the target node; the node-changing ones do
 * nothing without a target. make and copy return a reference the caller owns, while create and the
 * reverses here return autoreleased objects.
 */
#include "engine/InstantActions.h"

#include <utility>

#include "engine/Node.h"

namespace engine {

CallFunction* CallFunction::make(Object* callee, uint32_t calleeId, Call call) {
    auto* action = new CallFunction();
    action->callee_ = callee;
    // The callee is not retained. Its id is stored beside the pointer so that update can find out
    // whether the object still lives before making the call.
    action->calleeId_ = calleeId;
    action->call_ = std::move(call);
    return action;
}

void CallFunction::update(float) {
    if (callee_ && Object::isAlive(calleeId_)) call_(getTarget());
}

CallFunction* CallFunction::copy() const {
    // The callee is never touched here, so a copy made after it died stays harmless.
    return make(callee_, calleeId_, call_);
}

CallFunction* CallFunction::reverse() const { return autoreleased(copy()); }

Show* Show::create() { return autoreleased(new Show()); }

void Show::update(float) {
    if (Node* target = getTarget()) target->setVisible(true);
}

Show* Show::copy() const { return new Show(); }

// The opposite is fixed, whatever the node's visibility was before: reversing a Show hides even a
// node that was visible already.
InstantAction* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return autoreleased(new Hide()); }

void Hide::update(float) {
    if (Node* target = getTarget()) target->setVisible(false);
}

Hide* Hide::copy() const { return new Hide(); }

InstantAction* Hide::reverse() const { return Show::create(); }

ToggleVisibility* ToggleVisibility::create() { return autoreleased(new ToggleVisibility()); }

void ToggleVisibility::update(float) {
    if (Node* target = getTarget()) target->setVisible(!target->isVisible());
}

ToggleVisibility* ToggleVisibility::copy() const { return new ToggleVisibility(); }

// A second toggle undoes the first, so the reverse is another toggle.
ToggleVisibility* ToggleVisibility::reverse() const { return create(); }

Place* Place::make(const Point& position) {
    auto* action = new Place();
    action->position_ = position;
    return action;
}

Place* Place::create(const Point& position) { return autoreleased(make(position)); }

void Place::update(float) {
    if (Node* target = getTarget()) target->setPosition(position_);
}

Place* Place::copy() const { return make(position_); }

RemoveSelf* RemoveSelf::make(bool cleanup) {
    auto* action = new RemoveSelf();
    action->cleanup_ = cleanup;
    return action;
}

RemoveSelf* RemoveSelf::create(bool cleanup) { return autoreleased(make(cleanup)); }

void RemoveSelf::update(float) {
    if (Node* target = getTarget()) target->removeFromParentAndCleanup(cleanup_);
}

RemoveSelf* RemoveSelf::copy() const { return make(cleanup_); }

}  // namespace engine
