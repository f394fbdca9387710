#pragma once

#include "engine/Node.h"

namespace engine {
class Sprite;
}

namespace ui::workshop {

// The word a strengthening ends with: success grows, waits and rises away; failure grows and fades.
class StrengResultEff : public engine::Node {
public:
    static StrengResultEff* create(bool success);
    bool initWithResult(bool success);

    void play();
    void end();

    bool isSuccess() const { return success; }
    engine::Sprite* getSprite() const { return sprite; }

private:
    engine::Sprite* sprite = nullptr;
    bool success = false;
};

}  // namespace ui::workshop
