#pragma once

#include "ui/PlainFeatureWindow.h"

namespace entities {
struct MarketGoodsInfo;
}

namespace ui::market {

// Least form: logs the goods and count it was opened with.
class BuyWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open(const entities::MarketGoodsInfo* goods, unsigned short count);
};

}  // namespace ui::market
