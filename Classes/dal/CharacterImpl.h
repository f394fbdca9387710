#pragma once

#include "engine/Object.h"

namespace dal {

// The target of the character's VIP expiry timer (the character is no engine object).
class CharacterImpl : public engine::Object {
public:
    void checkVipExpire(float dt);
};

}  // namespace dal
