#pragma once

#include "ui/PlainFeatureWindow.h"

namespace ui::upgrade {

// Least form: logs what it was opened with; the window itself is still to come.
class GiftWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open();
};

}  // namespace ui::upgrade
