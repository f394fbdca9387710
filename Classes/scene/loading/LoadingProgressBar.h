#pragma once

#include "engine/Node.h"
#include "shared/function.h"

namespace engine {
class ProgressTimer;
class Sprite;
}  // namespace engine

namespace scene::loading {

// The loading scenes' bar with its moving arrow; it reports after every animated update.
class LoadingProgressBar : public engine::Node {
public:
    static constexpr float kStepSeconds = 0.4f;

    static LoadingProgressBar* create();
    bool init() override;

    // Animates to done of total (a total of 0 counts as complete), then calls the finish callback.
    void updateProgress(long long done, long long total);
    void invokeProgressFinishCb();
    // The percentage done / total stands for, computed without overflow.
    static float percentageOf(long long done, long long total);

    void setProgressFinishCallback(const shared::function<void()>& callback) { finishCallback = callback; }
    engine::ProgressTimer* getTimer() const { return timer; }
    engine::Sprite* getArrow() const { return arrow; }

private:
    engine::Sprite* arrow = nullptr;
    engine::ProgressTimer* timer = nullptr;
    shared::function<void()> finishCallback;
};

}  // namespace scene::loading
