/*
 * Configures the shared upgrade guide for building type 1 with its texts and positions, and fires
 * finishEvent when that guide's step ends.
 */
#include "ui/weaknovice/BuildingOpenArmy.h"

namespace ui::weaknovice {

namespace {

constexpr BubbleRun kRuns1[] = {white("novice_army1_1"),        red("novice_army1_2", false, 0),
                                red("novice_army1_3", true),    white("novice_army1_4", false, 0),
                                white("novice_army1_5", true),  red("novice_army1_6", false, 0)};
constexpr BubbleRun kRuns2[] = {white("novice_army2_1")};
constexpr BubbleRun kRuns3[] = {white("novice_army3_1"), red("novice_army3_2", true), white("novice_army3_3")};
constexpr BubbleRun kRuns4[] = {white("novice_army4_1")};

// The values are matched to the fields of Layout by position alone, so their order must follow its
// declaration. Two exchanged number pairs or two exchanged run arrays would still compile and only
// show as misplaced marks or wrong texts.
const BuildingUpgradeGuide::Layout kLayout{
    static_cast<entities::ForceNoviceType>(16),
    {90, 20},
    {160, 80},
    {120, 11},
    {40, -80},
    {-130, 100},
    kRuns1,
    DIRECTION_LEFT_ABOVE,
    90,
    150,
    {-100, -100},
    kRuns2,
    DIRECTION_LEFT_BELOW,
    true,
    kRuns3,
    kRuns4,
};

}  // namespace

BuildingOpenArmy* BuildingOpenArmy::create() { return engine::createAutoreleased<BuildingOpenArmy>(); }

BuildingOpenArmy::BuildingOpenArmy() : BuildingUpgradeGuide(static_cast<entities::BuildingType>(1), kLayout) {}

void BuildingOpenArmy::onStepEnded() { finishEvent.trigger(); }

}  // namespace ui::weaknovice
