#include "ui/help/HelpWindow.h"

#include <string>

#include "GameUtils.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace ui::help {

HelpWindow* HelpWindow::open(HelpType type) {
    HelpWindow* window = create(type);
    if (window) engine::Director::getInstance()->getRunningScene()->addChild(window);
    return window;
}

HelpWindow* HelpWindow::create(HelpType type) { return engine::createAutoreleased<HelpWindow>(type); }

bool HelpWindow::init(HelpType type) {
    helpType = type;
    if (!initWithBackground(engine::Sprite::createWithFrameName("ui/common/tipframe.png"), true, 32, 35)) return false;
    const std::string key = "help_" + std::to_string(int(type));
    textLabel = engine::Label::create(GameUtils::getLocalizedString(key.c_str()), "HelveticaNeue", 20,
                                      engine::Size(background->getContentSize().width - 80, 0),
                                      engine::TextHAlignment::Left);
    addChild(textLabel);
    return true;
}

}  // namespace ui::help
