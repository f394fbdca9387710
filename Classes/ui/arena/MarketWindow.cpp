#include "ui/arena/MarketWindow.h"

#include <string>
#include <vector>

#include "SpriteFrameMgr.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "ui/updateresource/UpdateResourceWindow.h"

namespace ui::arena {

MarketWindow* MarketWindow::open() {
    if (updateresource::UpdateResourceWindow::checkModAndOpen(std::vector<std::string>{"arena", "res20-24"}))
        return nullptr;
    MarketWindow* window = create();
    if (window) engine::Director::getInstance()->getRunningScene()->addChild(window);
    return window;
}

MarketWindow* MarketWindow::create() { return engine::createAutoreleased<MarketWindow>(); }

bool MarketWindow::init() {
    windowsType = WINDOW_ARENA_MARKET;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_ARENA);
    return initWithBackground(engine::Sprite::createWithFrameName("ui/common/window_2.png"), true, 22, 46);
}

void MarketWindow::onExit() {
    BaseWindow::onExit();
    if (closeCallback) closeCallback(0);
}

}  // namespace ui::arena
