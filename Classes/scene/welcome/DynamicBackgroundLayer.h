#pragma once

#include "engine/Layer.h"

namespace scene {

// The welcome scene's backdrop: the background and the two heroes around its origin.
class DynamicBackgroundLayer : public engine::Layer {
public:
    static DynamicBackgroundLayer* create();
    bool init() override;
};

}  // namespace scene
