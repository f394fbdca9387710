#include "ui/market/BuyWindow.h"

#include <string>

#include "entities/ItemTpl.h"
#include "entities/MarketGoodsInfo.h"

namespace ui::market {

PlainFeatureWindow* BuyWindow::open(const entities::MarketGoodsInfo* goods, unsigned short count) {
    const unsigned tplid = goods && goods->item ? goods->item->tplid : 0;
    const unsigned price = goods ? goods->price : 0;
    return openKind(WINDOW_NONE, "BuyWindow::open(" + std::to_string(tplid) + ", " + std::to_string(count) + ", " +
                                     std::to_string(price) + ")");
}

}  // namespace ui::market
