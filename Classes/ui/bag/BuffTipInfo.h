#pragma once

#include <cstdint>
#include <string>

#include "engine/Node.h"

namespace engine {
class Label;
}

namespace entities {
struct BuffInfo;
}

namespace ui::bag {

// The detail bubble of one buff: what it gives and the time it has left, ticking every second.
class BuffTipInfo : public engine::Node {
public:
    static BuffTipInfo* createWithBuffInfo(const entities::BuffInfo& info);
    ~BuffTipInfo() override;
    virtual bool initWithBuffInfo(const entities::BuffInfo& info);

    // The first line's text: the type's key filled with the value, empty for other types.
    static std::string effectText(std::uint8_t type, std::int32_t value);
    void updateTime(float dt);
    engine::Label* getTimeLabel() const { return timeLabel; }

private:
    std::uint32_t seconds = 0;
    engine::Label* timeLabel = nullptr;
};

}  // namespace ui::bag
