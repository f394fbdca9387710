#pragma once

#include <cstdint>
#include <string>

#include "engine/Node.h"
#include "entities/BuffInfo.h"

namespace engine {
class CharMapLabel;
}

namespace ui {
class Button;
}

namespace ui::bag {

// One buff: its icon by type and strength, the minutes it has left, and its detail on a tap.
class BuffIcon : public engine::Node {
public:
    static BuffIcon* createWithBuffInfo(const entities::BuffInfo& info);
    ~BuffIcon() override;
    virtual bool initWithBuffInfo(const entities::BuffInfo& info);

    // The icon file of a buff, empty for a type without one.
    static std::string iconFor(std::uint8_t type, std::int32_t value);
    void updateTime(std::int64_t now);
    void onClick(engine::Object* sender);

    const entities::BuffInfo& getBuffInfo() const { return buff; }
    Button* getIconButton() const { return iconButton; }
    engine::CharMapLabel* getMinutesLabel() const { return minutesLabel; }

private:
    entities::BuffInfo buff;
    Button* iconButton = nullptr;
    engine::CharMapLabel* minutesLabel = nullptr;
};

}  // namespace ui::bag
