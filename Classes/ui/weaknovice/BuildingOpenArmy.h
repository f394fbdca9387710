#pragma once

#include "ui/weaknovice/BuildingUpgradeGuide.h"

namespace ui::weaknovice {

// Forced step 16: reveals the barrack and leads through its upgrade; its end fires the finish event.
class BuildingOpenArmy : public BuildingUpgradeGuide {
public:
    static BuildingOpenArmy* create();
    BuildingOpenArmy();

protected:
    void onStepEnded() override;
};

}  // namespace ui::weaknovice
