/*
 * Configures the shared upgrade guide for building type 0 with its texts and positions. When the
 * guide's step ends, control passes to the tutorial mask instead of a finish event fired here.
 */
#include "ui/weaknovice/BuildingOpenCouncil.h"

#include "ui/novice/MaskLayer.h"

namespace ui::weaknovice {

namespace {

constexpr BubbleRun kRuns1[] = {white("novice_council1_1"), red("novice_council1_2", false, 0),
                                white("novice_council1_3"), white("novice_council1_4", true),
                                white("novice_council1_5", true)};
constexpr BubbleRun kRuns2[] = {white("novice_council2_1")};
constexpr BubbleRun kRuns3[] = {red("novice_council3_1"),           white("novice_council3_2", false, 0),
                                white("novice_council3_3", true),   yellow("novice_council3_4", false, 2),
                                yellow("novice_council3_5", true, 2), white("novice_council3_6"),
                                white("novice_council3_7", true)};
constexpr BubbleRun kRuns4[] = {white("novice_council4_1"), white("novice_council4_2", true)};

// Filled by position, so the order must follow the fields of Layout. The run arrays live at
// namespace scope, which keeps them valid for as long as any guide may read them.
const BuildingUpgradeGuide::Layout kLayout{
    static_cast<entities::ForceNoviceType>(14),
    {0, 0},
    {110, 80},
    {43, 11},
    {0, -40},
    {-350, -70},
    kRuns1,
    DIRECTION_RIGHT_BELOW,
    -90,
    -20,
    {-350, 0},
    kRuns2,
    DIRECTION_RIGHT_BELOW,
    false,
    kRuns3,
    kRuns4,
};

}  // namespace

BuildingOpenCouncil* BuildingOpenCouncil::create() { return engine::createAutoreleased<BuildingOpenCouncil>(); }

BuildingOpenCouncil::BuildingOpenCouncil() : BuildingUpgradeGuide(static_cast<entities::BuildingType>(0), kLayout) {}

// The null argument gives the mask no target; whoever continues the tutorial has to replace or
// remove it.
void BuildingOpenCouncil::onStepEnded() { novice::MaskLayer::getInstance()->showMask(nullptr); }

}  // namespace ui::weaknovice
