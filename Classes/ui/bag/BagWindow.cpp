#include "ui/bag/BagWindow.h"

#include <string>

namespace ui::bag {

PlainFeatureWindow* BagWindow::open(int tab) {
    return openKind(WINDOW_BAG, "BagWindow::open(" + std::to_string(tab) + ")");
}

}  // namespace ui::bag
