#pragma once

#include <cstdint>

#include "ui/PlainFeatureWindow.h"

namespace ui::upgrade {

// Least form: the window of its kind, which logs what it was opened with.
class UpgradeWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open(std::uint32_t buildingType);
};

}  // namespace ui::upgrade
