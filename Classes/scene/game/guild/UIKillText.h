#pragma once

#include <string>

#include "engine/RgbaNode.h"

namespace engine {
class CharMapLabel;
class Sprite;
}  // namespace engine

namespace scene::game::guild {

// The character's kill count in the guild battle: digits and the "kills" picture.
class UIKillText : public engine::RgbaNode {
public:
    static UIKillText* create(const std::string& text);
    using engine::RgbaNode::init;
    bool init(const std::string& text);
    void onEnter() override;
    using engine::RgbaNode::update;
    void update();

    engine::CharMapLabel* getLabel() const { return label_; }

private:
    engine::CharMapLabel* label_ = nullptr;
    engine::Sprite* picture_ = nullptr;
};

}  // namespace scene::game::guild
