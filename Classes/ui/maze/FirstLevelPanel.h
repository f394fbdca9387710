#pragma once

#include "ui/maze/LevelPanel.h"

namespace ui::maze {

// The first maze's ten tiers, steps 10 to 100.
class FirstLevelPanel : public LevelPanel {
public:
    static FirstLevelPanel* create();
    bool init() override;

protected:
    unsigned bestStep() const override;
};

}  // namespace ui::maze
