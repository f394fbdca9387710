#pragma once

#include <cstdint>

#include "engine/Node.h"

namespace engine {
class Sprite;
}

namespace ui::novice {

// The tutorial's animated pointing arrow; it plays while it is on screen.
class NoviceArrow : public engine::Node {
public:
    static NoviceArrow* create();
    bool init() override;

    // Directions 0-3 point down, left, up and right at the node's origin; others keep the last.
    // The text is accepted for the callers' sake and not drawn.
    void setArrow(const char* text, std::uint8_t direction);
    void playArrowEff();

    void onEnter() override;
    void onExit() override;

    std::uint8_t getDirection() const { return direction; }
    bool isPlaying() const { return playing; }
    engine::Sprite* getSprite() const { return sprite; }

private:
    engine::Sprite* sprite = nullptr;
    std::uint8_t direction = 0;
    bool playing = false;
};

}  // namespace ui::novice
