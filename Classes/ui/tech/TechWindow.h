#pragma once

#include "ui/BaseWindow.h"

namespace ui::tech {

// The technology window; for now the frame other windows lead to.
class TechWindow : public BaseWindow {
public:
    static TechWindow* create();
    static void open();
    bool init() override;
};

}  // namespace ui::tech
