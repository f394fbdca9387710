#pragma once

#include <cstdint>
#include <string>

#include "engine/Layer.h"
#include "engine/Types.h"
#include "ui/novice/CircleEffect.h"

namespace ui::novice {

// The forced tutorial's mask over the screen; one instance for the process. So far it remembers
// and logs what it was asked to point at.
class MaskLayer : public engine::Layer {
public:
    // What the mask points at.
    struct Pointer {
        engine::Node* target = nullptr;
        std::string text;
        std::uint8_t direction = 0;
        CircleEffect effect = CIRCLE_EFFECT_NONE;
        engine::Point ring;
        engine::Point arrow;
        bool swallow = false;
    };

    static MaskLayer* getInstance();
    static MaskLayer* sharedMaskLayer() { return getInstance(); }
    // Deletes the singleton outright, whatever holds a reference to it.
    static void destroyInstance();

    void show(engine::Node* target, const char* text, std::uint8_t direction, CircleEffect effect,
              const engine::Point& ring, const engine::Point& arrow, bool swallow, bool follow, engine::Node* container);
    void showWithContainer(engine::Node* container, engine::Node* target, const char* text, std::uint8_t direction,
                           CircleEffect effect, const engine::Point& ring, const engine::Point& arrow, bool swallow,
                           bool follow);
    // A bare mask that swallows every touch.
    void showMask(engine::Node* container);
    void resetMask();

    const Pointer& getPointer() const { return pointer; }
    bool isShown() const { return shown; }
    bool isBare() const { return bare; }

    bool swallowAll = false;

private:
    Pointer pointer;
    bool shown = false;
    bool bare = false;
};

}  // namespace ui::novice
