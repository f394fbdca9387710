#pragma once

#include "ui/PlainFeatureWindow.h"

namespace ui::horoscope {

// Least form: the window of its kind, which logs what it was opened with.
class HoroscopeWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open();
};

}  // namespace ui::horoscope
