#pragma once

#include "engine/Node.h"

namespace engine {
class ProgressTimer;
class Sprite;
}  // namespace engine

namespace ui::stonestamp {

// The stamp's progress: a bar filling from the left and an arrow riding its end.
class ProgressLine : public engine::Node {
public:
    static ProgressLine* create();
    bool init() override;
    // Fractions outside 0 to 1 are clamped.
    void setCurrentProgress(float fraction);

    engine::ProgressTimer* getBar() const { return bar; }
    engine::Sprite* getArrow() const { return arrow; }

private:
    engine::ProgressTimer* bar = nullptr;
    engine::Sprite* arrow = nullptr;
};

}  // namespace ui::stonestamp
