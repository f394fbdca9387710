#pragma once

#include "ui/SweepRulesPanel.h"

namespace ui::story {

// The story sweep's rules beside an idle sweep window.
class DescPanel : public SweepRulesPanel {
public:
    static DescPanel* create();

    bool init() override;
};

}  // namespace ui::story
