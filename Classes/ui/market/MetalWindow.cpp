/*
 * Sets up the gold variant of the shared diamond purchase window. One constant holds its settings,
 * and both the window and the static price query pass it to the base class, which does the
 * pricing, layout and purchase handling.
 */
#include "ui/market/MetalWindow.h"

#include "dal/Market.h"
#include "ui/OpenWindow.h"

namespace ui::market {

// The gain is the building's level times 3200 plus 11600, so level 5 gives 16000 + 11600 = 27600.
const ResourceBuyKind MetalWindow::kKind{WINDOW_METAL,
                                       entities::CDLIST_GOLD_BUY,
                                       entities::BuildingType(0),
                                       0,
                                       3200,
                                       11600,
                                       "ui/market/metal_title.png",
                                       "ui/market/metal_bg.png",
                                       "ui/market/metal_n.png",
                                       "ui/market/metal_p.png",
                                       "metal",
                                       "metal_gain_gold",
                                       [] { dal::gMarket->buyGold(); }};

MetalWindow* MetalWindow::open() {
    return openWindow<MetalWindow>();
}

MetalWindow* MetalWindow::create() { return engine::createAutoreleased<MetalWindow>(); }

std::uint32_t MetalWindow::getCost() { return costOf(kKind); }

bool MetalWindow::init() { return initWithKind(kKind); }

}  // namespace ui::market
