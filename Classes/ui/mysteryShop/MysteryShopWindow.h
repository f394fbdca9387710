#pragma once

#include "ui/PlainFeatureWindow.h"

namespace ui::mysteryShop {

// Least form: the window of its kind, which logs what it was opened with.
class MysteryShopWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open();
};

}  // namespace ui::mysteryShop
