#pragma once

#include <string>

#include "engine/RgbaNode.h"
#include "shared/AutoObserver.h"
#include "shared/Event.h"

namespace engine {
class ProgressTimer;
}

namespace scene::game {

// One third of the boss's hit points: the front bar jumps to the value, the trailing bar follows
// half a second later; once the trailing bar is empty the bar hides and says so.
class BossHpSingleBar : public engine::RgbaNode {
public:
    static constexpr float TrailDelay = 0.5f;
    static constexpr float TrailSeconds = 0.9f;

    static BossHpSingleBar* createWithBarUrl(const std::string& front, const std::string& back);
    using engine::RgbaNode::init;
    bool initWithBarUrl(const std::string& front, const std::string& back);

    void setCurrentHpPercent(float percent);
    void setCurrentProgressHp(float);
    void reachBrank();
    // Both bars at once, nothing pending.
    void resetTo(float percent);

    float getTargetPercent() const { return target_; }
    engine::ProgressTimer* getFront() const { return front_; }
    engine::ProgressTimer* getTrail() const { return trail_; }

    shared::Event<void(unsigned char)> reachBlankEvent;

private:
    static engine::ProgressTimer* barOf(const std::string& picture);

    engine::ProgressTimer* trail_ = nullptr;
    engine::ProgressTimer* front_ = nullptr;
    float target_ = 99.99f;
    shared::AutoObserver observer_;
};

}  // namespace scene::game
