#pragma once

#include "ui/PlainFeatureWindow.h"

namespace ui::guild {

// Least form: the guild warehouse, still to come, logs its opening.
class WarehouseWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open();
};

}  // namespace ui::guild
