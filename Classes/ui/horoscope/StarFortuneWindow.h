#pragma once

#include "ui/BigWindow.h"

namespace ui::horoscope {

// The star bag: stars worn and carried, moved, merged and locked by drag.
class StarFortuneWindow : public BigWindow {
public:
    static StarFortuneWindow* create();
    static void open();
    bool init() override;
};

}  // namespace ui::horoscope
