#include "ui/slave/SlaveWindow.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace ui::slave {

SlaveWindow* SlaveWindow::open() {
    SlaveWindow* window = create();
    if (window) engine::Director::getInstance()->getRunningScene()->addChild(window);
    return window;
}

SlaveWindow* SlaveWindow::create() { return engine::createAutoreleased<SlaveWindow>(); }

bool SlaveWindow::init() {
    windowsType = WINDOW_SLAVE;
    return initWithBackground(engine::Sprite::createWithFrameName("ui/common/window_2.png"), true, 22, 46);
}

}  // namespace ui::slave
