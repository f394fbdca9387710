#pragma once

#include "ui/SweepRulesPanel.h"

namespace ui::maze {

// The maze sweep's rules beside an idle sweep dialog.
class DescPanel : public SweepRulesPanel {
public:
    static DescPanel* create();

    bool init() override;
};

}  // namespace ui::maze
