#pragma once

#include "ui/BaseWindow.h"

namespace ui::guild {

// An unfinished guild contest window: its background and title only. Nothing opens it yet.
class ContestWindow : public BaseWindow {
public:
    static ContestWindow* open();
    static ContestWindow* create();
    bool init() override;
};

}  // namespace ui::guild
