#pragma once

#include "engine/Node.h"

namespace ui {

// Plays a longer sound effect with the background music paused for a time. Players may overlap;
// the music resumes when the last one is gone.
class EffectPlayer : public engine::Node {
public:
    // Shown on the running scene, which it leaves after the seconds; nothing without a scene.
    static void play(const char* file, float seconds);
    static int getLivePlayerCount();

    ~EffectPlayer() override;
    using engine::Node::init;
    bool initWithFile(const char* file, float seconds);
    void remove();

private:
    EffectPlayer();
};

}  // namespace ui
