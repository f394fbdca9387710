/*
 * Declares a sprite that remembers which buff and stack it shows, so that one icon can be reused
 * for another buff.
 */
#pragma once

#include <cstdint>

#include "engine/Sprite.h"
#include "entities/GameEnums.h"

namespace scene::game {

// One buff's icon with its stack count from 2 up.
class GameBuffIcon : public engine::Sprite {
public:
    static GameBuffIcon* createWithGameBuffInfo(entities::GameBuffType type, std::uint16_t stack);
    // An empty string for a type outside 1 to 16.
    static const char* buffIconFileName(entities::GameBuffType type);
    using engine::Sprite::init;
    bool init(entities::GameBuffType type, std::uint16_t stack);
    void resetBuff(entities::GameBuffType type, std::uint16_t stack);
    entities::GameBuffType getType() const { return type_; }
    std::uint16_t getStack() const { return stack_; }
    engine::Node* getNumber() const { return number_; }

private:
    void showIcon(entities::GameBuffType type);
    entities::GameBuffType type_{};
    std::uint16_t stack_ = 0;
    // Not retained here: the label lives as a child of this sprite. Null while no number is shown.
    engine::Node* number_ = nullptr;
};

}  // namespace scene::game
