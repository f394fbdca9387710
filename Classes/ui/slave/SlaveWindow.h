#pragma once

#include "ui/BaseWindow.h"

namespace ui::slave {

// The slave-mode window: for now its frame only, opened where the mode's screens lead.
class SlaveWindow : public BaseWindow {
public:
    static SlaveWindow* open();
    static SlaveWindow* create();

    bool init() override;
};

}  // namespace ui::slave
