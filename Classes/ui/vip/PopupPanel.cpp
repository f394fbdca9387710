/*
 * Assembles the shared popup body from background, title and button, sized to the background art,
 * and leaves the caller to supply the vertical offsets and the click handler.
 */
#include "ui/vip/PopupPanel.h"

#include "GameUtils.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "ui/bag/BagArt.h"

namespace ui::vip {

PopupPanel* PopupPanel::create(float titleY, const char* buttonKey, const Scale9Button::Handler& handler,
                               float buttonY) {
    return engine::createAutoreleased<PopupPanel>(titleY, buttonKey, handler, buttonY);
}

bool PopupPanel::init(float titleY, const char* buttonKey, const Scale9Button::Handler& handler, float buttonY) {
    if (!Node::init()) return false;
    engine::Sprite* background = bag::bagSprite("ui/common/message_bg.png");
    addChild(background);
    const engine::Size size = background->getContentSize();
    setContentSize(size);
    engine::Sprite* title = bag::bagSprite("ui/common/message_title_txt.png");
    title->setPositionY(titleY);
    addChild(title);
    button = Scale9Button::create(GameUtils::getLocalizedString(buttonKey), handler, SCALE9_BUTTON_NORMAL);
    button->setPositionY(buttonY);
    addChild(button);
    const engine::Size screen = engine::Director::getInstance()->getWindowSize();
    // Margins are added to half the size: for a 1024-wide screen and a 400 by 200 background
    // centred on the origin, the position is (724, 220), leaving 100 free on the right and 120
    // below.
    setPosition(screen.width - size.width / 2 - 100, size.height / 2 + 120);
    return true;
}

}  // namespace ui::vip
