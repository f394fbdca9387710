#pragma once

#include "engine/Node.h"
#include "ui/Scale9Button.h"

namespace ui::vip {

// The body both VIP popups share: the message background with its title and one button, placed
// in the lower right of the screen.
class PopupPanel : public engine::Node {
public:
    static constexpr float ShowDelay = 0.1f;

    static PopupPanel* create(float titleY, const char* buttonKey, const Scale9Button::Handler& handler, float buttonY);
    using Node::init;
    bool init(float titleY, const char* buttonKey, const Scale9Button::Handler& handler, float buttonY);

    Scale9Button* getButton() const { return button; }

private:
    Scale9Button* button = nullptr;
};

}  // namespace ui::vip
