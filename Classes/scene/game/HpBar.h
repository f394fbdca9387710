#pragma once

#include <cstdint>

#include "engine/RgbaNode.h"

namespace engine {
class ProgressTimer;
}

namespace scene::game {

// A creature's hit points: the front bar follows at once, the trailing bar 0.7 s later, slowly.
class HpBar : public engine::RgbaNode {
public:
    static constexpr float FrontTime = 0.1f;
    static constexpr float TrailDelay = 0.7f;
    static constexpr float TrailTime = 0.9f;

    static HpBar* create();
    bool init() override;
    void setCurrentHp(std::uint32_t hp, std::uint32_t maxHp);
    void setCurrentProgressHp(float);
    float getPercentage() const { return percentage_; }

private:
    engine::ProgressTimer* trail_ = nullptr;
    engine::ProgressTimer* front_ = nullptr;
    float percentage_ = 100;
};

}  // namespace scene::game
