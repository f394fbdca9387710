#pragma once

#include "ui/weaknovice/BuildingUpgradeGuide.h"

namespace ui::weaknovice {

// Forced step 14: reveals the council and leads through its upgrade; its end leaves the bare
// tutorial mask until the city's tutorial moves on.
class BuildingOpenCouncil : public BuildingUpgradeGuide {
public:
    static BuildingOpenCouncil* create();
    BuildingOpenCouncil();

protected:
    void onStepEnded() override;
};

}  // namespace ui::weaknovice
