#pragma once

#include "ui/BaseWindow.h"

namespace ui::guild {

// The guild skill window; for now the frame other windows lead to.
class SpellWindow : public BaseWindow {
public:
    static SpellWindow* create();
    static void open();
    bool init() override;
};

}  // namespace ui::guild
