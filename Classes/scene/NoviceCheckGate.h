#pragma once

#include <cstdint>

#include "shared/function.h"

namespace engine {
class Object;
}

namespace scene {

// What the tutorial controllers share around a step check: whether it may act now, and whether
// what it started at this step still runs.
class NoviceCheckGate {
public:
    // True when the check must wait: without the quest list the list's arrival reruns it; under
    // the hold the next quest-list update, which clears the hold, reruns it.
    bool waits(const shared::function<void()>& rerun) const;
    // Whether the last start at this step still runs (its drama plays or its node lives).
    bool running(std::uint32_t step) const;
    // Records what a check started at the step: a node (or null) and whether it plays a drama.
    void started(std::uint32_t step, const engine::Object* node, bool drama = false);

private:
    std::uint32_t step_ = UINT32_MAX;
    std::uint32_t nodeId_ = 0;
    bool drama_ = false;
};

}  // namespace scene
