#pragma once

#include <string>

#include "engine/RgbaNode.h"

namespace scene::game {

// A floating damage amount on its badge: the badge, and the digits beside it at x 40.
class UIDamageText : public engine::RgbaNode {
public:
    static constexpr float NumberX = 40;

protected:
    bool initWithParts(const std::string& amount, const char* badge, const char* digits);
    engine::Node* badge_ = nullptr;
    engine::Node* number_ = nullptr;
};

}  // namespace scene::game
