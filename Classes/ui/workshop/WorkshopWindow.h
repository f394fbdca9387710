#pragma once

#include "ui/BaseWindow.h"

namespace ui::workshop {

// The workshop; for now the frame other windows lead to, on the tab asked for.
class WorkshopWindow : public BaseWindow {
public:
    static WorkshopWindow* create();
    static void open(int tab, int productMenu);
    bool init() override;
    int getTab() const { return tab; }
    int getProductMenu() const { return productMenu; }

private:
    int tab = 0;
    int productMenu = -1;
};

}  // namespace ui::workshop
