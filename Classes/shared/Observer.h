#pragma once

#include "engine/Object.h"

namespace shared {

// Liveness token of an object that binds callbacks; alive until its AutoObserver dies, never again.
// Reference counted so that callables bound with it can outlive the object.
class Observer : public engine::Object {
public:
    bool alive = true;
};

}  // namespace shared
