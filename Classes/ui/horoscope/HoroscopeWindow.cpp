#include "ui/horoscope/HoroscopeWindow.h"

#include "engine/Log.h"

namespace ui::horoscope {

void HoroscopeWindow::open() { engine::log("horoscope window: open"); }

}  // namespace ui::horoscope
