#pragma once

#include <array>

#include "engine/Layer.h"

namespace engine {
class Sprite;
}

namespace ui {

// Three dots that appear one after the other, 0.3 s apart, while something loads.
class LoadingPointEffect : public engine::Layer {
public:
    static constexpr float kStepSeconds = 0.3f;

    static LoadingPointEffect* create();

    bool init() override;
    void play();
    void stop();
    bool isPlaying() const { return playing; }
    int shownDots() const;

    void onExit() override;

private:
    void advanceDots();

    bool playing = false;
    std::array<engine::Sprite*, 3> dots{};
    int step = 0;
};

}  // namespace ui
