/*
 * Sets up the soul variant of the shared diamond purchase window. Its single settings constant
 * feeds both the window's setup and the static price query, while the base class carries out the
 * purchase.
 */
#include "ui/market/SoulWindow.h"

#include "dal/Market.h"
#include "ui/OpenWindow.h"

namespace ui::market {

// The values are positional and must follow the field order of ResourceBuyKind. With no base
// amount, a level 4 building gives 4 * 1500 = 6000; below level 1 the purchase is not sent.
const ResourceBuyKind SoulWindow::kKind{WINDOW_SOUL,
                                       entities::CDLIST_SOUL_BUY,
                                       entities::BuildingType(1),
                                       1,
                                       1500,
                                       0,
                                       "ui/market/soul_title.png",
                                       "ui/market/soul_bg.png",
                                       "ui/market/soul_n.png",
                                       "ui/market/soul_p.png",
                                       "soul",
                                       "soul_gain_soul",
                                       [] { dal::gMarket->buySoul(); }};

SoulWindow* SoulWindow::open() {
    return openWindow<SoulWindow>();
}

SoulWindow* SoulWindow::create() { return engine::createAutoreleased<SoulWindow>(); }

std::uint32_t SoulWindow::getCost() { return costOf(kKind); }

bool SoulWindow::init() { return initWithKind(kKind); }

}  // namespace ui::market
