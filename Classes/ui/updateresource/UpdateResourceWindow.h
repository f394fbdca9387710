#pragma once

#include "ui/PlainFeatureWindow.h"

namespace ui::updateresource {

// Least form: logs what it was opened with; the window itself is still to come.
class UpdateResourceWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open();
};

}  // namespace ui::updateresource
