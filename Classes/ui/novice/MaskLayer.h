#pragma once

#include "engine/Layer.h"

namespace ui::novice {

// The forced tutorial's mask over the screen; one instance for the process.
class MaskLayer : public engine::Layer {
public:
    static MaskLayer* getInstance();
    static MaskLayer* sharedMaskLayer() { return getInstance(); }
    // Lifts the mask; until the tutorials land it only logs.
    void resetMask();
    // Deletes the singleton outright, whatever holds a reference to it.
    static void destroyInstance();
};

}  // namespace ui::novice
