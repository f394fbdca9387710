#include "ui/horoscope/HoroscopeWindow.h"

#include <string>

namespace ui::horoscope {

PlainFeatureWindow* HoroscopeWindow::open() {
    return openKind(WINDOW_HOROSCOPE, std::string("HoroscopeWindow::open()"));
}

}  // namespace ui::horoscope
