#include "ui/market/BuyWindow.h"

#include "engine/Log.h"
#include "entities/ItemTpl.h"
#include "entities/MarketGoodsInfo.h"

namespace ui::market {

void BuyWindow::open(const entities::MarketGoodsInfo* goods, std::uint16_t count) {
    const unsigned tplid = goods && goods->item ? goods->item->tplid : 0;
    engine::log("BuyWindow::open(%u, %u)", tplid, unsigned(count));
}

}  // namespace ui::market
