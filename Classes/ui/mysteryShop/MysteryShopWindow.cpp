#include "ui/mysteryShop/MysteryShopWindow.h"

#include <string>

namespace ui::mysteryShop {

PlainFeatureWindow* MysteryShopWindow::open() {
    return openKind(WINDOW_MYSTERY_SHOP, std::string("MysteryShopWindow::open()"));
}

}  // namespace ui::mysteryShop
