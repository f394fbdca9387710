#pragma once

#include <cstdint>

#include "engine/Node.h"
#include "shared/function.h"
#include "ui/DirectionType.h"

namespace engine {
class CharMapLabel;
}

namespace ui {
class Button;
}

namespace ui::vip {

// The VIP badge beside a player's head: the level in digits on a button that greys out when VIP
// has lapsed; its owner decides what a click does.
class VipTag : public engine::Node {
public:
    static VipTag* create();
    bool init() override;

    // Without showLevel the digits hide, and with grayWhenHidden both pictures turn grey too.
    void setLevel(std::uint16_t level, bool showLevel, bool grayWhenHidden);
    void setClickHandler(const shared::function<void()>& handler);
    void setClickRegionFactor(float factor, DirectionType direction);

    Button* getButton() const { return button; }
    engine::CharMapLabel* getLevelLabel() const { return levelLabel; }
    bool isGray() const { return gray; }

private:
    void onClick(engine::Object* sender);

    Button* button = nullptr;
    engine::CharMapLabel* levelLabel = nullptr;
    shared::function<void()> clickHandler;
    bool gray = false;
};

}  // namespace ui::vip
