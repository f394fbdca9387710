#include "ui/range/RangeWindow.h"

#include <string>

namespace ui::range {

PlainFeatureWindow* RangeWindow::open() {
    return openKind(WINDOW_RANGE, std::string("RangeWindow::open()"));
}

}  // namespace ui::range
