#pragma once

#include <cstdint>

#include "engine/Node.h"

namespace ui {
class Button;
}

namespace ui::horoscope {

// The tip of a placed star: name and level, experience, attributes and the lock button.
class StartFortunelTip : public engine::Node {
public:
    static constexpr int kLockTag = 1100;

    // Null for an empty place or a star without level rows.
    static StartFortunelTip* create(std::uint16_t place);
    bool initWithData(std::uint16_t place);

    Button* getLockButton() const { return lockButton; }

private:
    bool onLockClick(engine::Object* sender);

    std::uint16_t place = 0;
    bool locked = false;
    Button* lockButton = nullptr;
};

}  // namespace ui::horoscope
