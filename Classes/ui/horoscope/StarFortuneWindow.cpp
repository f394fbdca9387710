/*
 * Shows a titled window that gets its StarFortuneLayer on entering the scene, and gives way to the
 * HoroscopeWindow when the layer reports back.
 */
#include "ui/horoscope/StarFortuneWindow.h"

#include "SpriteFrameMgr.h"
#include "shared/Retainer.h"
#include "ui/OpenWindow.h"
#include "ui/horoscope/HoroscopeWindow.h"
#include "ui/horoscope/StarFortuneLayer.h"

namespace ui::horoscope {

StarFortuneWindow* StarFortuneWindow::create() { return engine::createAutoreleased<StarFortuneWindow>(); }

void StarFortuneWindow::open() { openWindow<StarFortuneWindow>(); }

bool StarFortuneWindow::init() {
    windowsType = WINDOW_STAR_FORTUNE;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_HOROSCOPE);
    return initWithTitle("ui/horoscope/fortune_title.png", nullptr, 0, "ui/common/window_2.png");
}

void StarFortuneWindow::onEnter() {
    BigWindow::onEnter();
    setTouchPriority(kTouchPriority);
    // A window that enters again keeps the layer it has, otherwise a second one would be stacked
    // on it.
    if (layer) return;
    layer = StarFortuneLayer::create();
    if (!layer) return;
    layer->setBackAction(shared::bind(&StarFortuneWindow::onBack, this));
    addChild(layer);
}

void StarFortuneWindow::onBack(std::uint8_t code) {
    if (code != 0) return;
    // closeWindow may drop the last reference to this window, so this one keeps it alive until the
    // function returns.
    const shared::Retainer keep(this);
    closeWindow(false);
    HoroscopeWindow::open();
}

}  // namespace ui::horoscope
