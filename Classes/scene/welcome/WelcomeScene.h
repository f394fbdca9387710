#pragma once

#include "engine/Layer.h"

namespace engine {
class Scene;
}

namespace scene {

// The first screen after start-up and the screen every logout returns to.
class WelcomeScene : public engine::Layer {
public:
    // A new scene holding a new welcome layer.
    static engine::Scene* scene();
    static WelcomeScene* create();
    bool init() override;
};

}  // namespace scene
