#pragma once

namespace ui::horoscope {

// The star divination window; only its opening so far.
class HoroscopeWindow {
public:
    static void open();
};

}  // namespace ui::horoscope
