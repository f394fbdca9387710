#pragma once

#include "ui/maze/LevelPanel.h"

namespace ui::maze {

// The second maze's six tiers, steps 5 to 30.
class SecondLevelPanel : public LevelPanel {
public:
    static SecondLevelPanel* create();
    bool init() override;

protected:
    unsigned bestStep() const override;
};

}  // namespace ui::maze
