#pragma once

#include "ui/BigWindow.h"

namespace ui::horoscope {

// The score exchange: stars bought with horoscope points.
class ScoreExchangeWindow : public BigWindow {
public:
    static ScoreExchangeWindow* create();
    static void open();
    bool init() override;
};

}  // namespace ui::horoscope
