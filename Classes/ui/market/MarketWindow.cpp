#include "ui/market/MarketWindow.h"

#include <string>

namespace ui::market {

PlainFeatureWindow* MarketWindow::open() {
    return openKind(WINDOW_MARKET, std::string("MarketWindow::open()"));
}

}  // namespace ui::market
