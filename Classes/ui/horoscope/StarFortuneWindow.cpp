#include "ui/horoscope/StarFortuneWindow.h"

#include "ui/OpenWindow.h"

namespace ui::horoscope {

StarFortuneWindow* StarFortuneWindow::create() { return engine::createAutoreleased<StarFortuneWindow>(); }

void StarFortuneWindow::open() { openInRunningScene<StarFortuneWindow>(); }

bool StarFortuneWindow::init() {
    windowsType = WINDOW_STAR_FORTUNE;
    return initWithTitle("ui/horoscope/title_txt.png", nullptr, 0, nullptr);
}

}  // namespace ui::horoscope
