#pragma once

#include <cstdint>

#include "ui/BigWindow.h"

namespace ui::horoscope {

class StarFortuneLayer;

// The star bag: the worn and carried stars, moved, merged and locked by drag.
class StarFortuneWindow : public BigWindow {
public:
    static StarFortuneWindow* create();
    static void open();
    bool init() override;
    void onEnter() override;

    StarFortuneLayer* getLayer() const { return layer; }

private:
    void onBack(std::uint8_t code);

    StarFortuneLayer* layer = nullptr;
};

}  // namespace ui::horoscope
