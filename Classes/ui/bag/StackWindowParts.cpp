/*
 * Builds the pieces common to windows that act on part of an item stack. A window calls
 * initStackFrame() first and gives up if it fails, then adds the wheel and the buttons. Each piece
 * becomes a child of the window; the returned pointers serve for later reading and comparing.
 */
#include "ui/bag/StackWindowParts.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "engine/Sprite.h"
#include "ui/BaseWindow.h"
#include "ui/Scale9Button.h"
#include "ui/ScrollLabel.h"
#include "ui/bag/BagArt.h"

namespace ui::bag {

namespace {
constexpr float FootY = -185;
}

bool initStackFrame(BaseWindow& window, const char* titleFile, float titleY) {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_BAG);
    // The one way to fail; it comes before the title is made, so a failed window gets no title.
    if (!window.initWithBackground("ui/common/tipwindow.png", true, 32, 35)) return false;
    engine::Sprite* title = bagSprite(titleFile);
    title->setPositionY(titleY);
    window.addChild(title);
    return true;
}

ScrollLabel* addCountWheel(BaseWindow& window, std::uint16_t stack, float y) {
    ScrollLabel* wheel = ScrollLabel::create(SCROLL_NUMBER_RANGE, stack);
    wheel->setPositionY(y);
    window.addChild(wheel);
    return wheel;
}

Scale9Button* addFootButton(BaseWindow& window, const char* key, float x, const ClickableNode::Handler& handler) {
    Scale9Button* button = Scale9Button::create(GameUtils::getLocalizedString(key), handler, SCALE9_BUTTON_NORMAL);
    button->setPosition(x, FootY);
    window.addChild(button);
    return button;
}

}  // namespace ui::bag
