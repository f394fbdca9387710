/*
 * Supplies the cells, texts and positions that the shared make guide walks through for a gemstone.
 * It differs from the plain walk at the end, where the closing text points at the inlay tab and
 * the guide waits for a tab change instead of a touch. The closingShown flag tells that last
 * change from the earlier ones that the base handles.
 */
#include "ui/weaknovice/NoviceMakeStone.h"

#include "ui/workshop/WorkshopWindow.h"

namespace ui::weaknovice {

namespace {

constexpr BubbleRun Opening[] = {
    white("weaknovice_make_stone1_1"),          red("weaknovice_make_stone1_2", false, 0),
    white("weaknovice_make_stone1_3"),          white("weaknovice_make_stone1_4", true),
    yellow("weaknovice_make_stone1_5", false, 0), yellow("weaknovice_make_stone1_6", true),
    white("weaknovice_make_stone1_7"),
};
constexpr BubbleRun TabText[] = {white("weaknovice_make_stone2_1"), red("weaknovice_make_stone2_2", false, 0),
                                 white("weaknovice_make_stone2_3"), white("weaknovice_make_stone2_4", true)};
constexpr BubbleRun GroupText[] = {white("weaknovice_make_stone3_1"), red("weaknovice_make_stone3_2", false, 1),
                                   white("weaknovice_make_stone3_3")};
// The last run reuses the group text's ending, as the rule text below does, so changing that
// string alters three bubbles.
constexpr BubbleRun CategoryText[] = {white("weaknovice_make_stone4_1"), red("weaknovice_make_stone4_2", false, 1),
                                      white("weaknovice_make_stone3_3")};
constexpr BubbleRun RuleText[] = {
    white("weaknovice_make_stone5_1"),        white("weaknovice_make_stone5_2", true),
    red("weaknovice_make_stone5_3", false, 0), white("weaknovice_make_stone5_4"),
    red("weaknovice_make_stone5_5", false, 0), white("weaknovice_make_stone5_6"),
    white("weaknovice_make_stone5_7", true),  white("weaknovice_make_stone3_3"),
};
constexpr BubbleRun MakeText[] = {white("weaknovice_make_stone6_1"), yellow("weaknovice_make_stone6_2", false, 0),
                                  white("weaknovice_make_stone6_3")};
constexpr BubbleRun ClosingText[] = {
    white("weaknovice_make_stone7_1"),          red("weaknovice_make_stone7_2", false, 0),
    white("weaknovice_make_stone7_3"),          yellow("weaknovice_make_stone7_4", true),
    white("weaknovice_make_stone7_5", false, 0), red("weaknovice_make_stone7_6"),
    white("weaknovice_make_stone7_7"),          white("weaknovice_make_stone7_8", true),
    yellow("weaknovice_make_stone7_9", false, 0), white("weaknovice_make_stone7_10"),
};
// Shared by the steps table and the closing, which keeps the arrow at the same distance from both
// tabs.
constexpr float TabArrowDrop = 60;
constexpr engine::Point MenuBubble(-420, -114);
constexpr engine::Point ClosingBubble(-100, 0);

}  // namespace

// Group and category share one bubble position, while the rule row sets its own, 64 higher: -50
// against -114.
const MakeGuideSteps NoviceMakeStone::Steps{
    dal::WEAK_NOVICE_STONE_MAKE,
    Opening,
    TabArrowDrop,
    TabText,
    {{GroupCell, ArrowSide::Right, 90, MenuBubble, GroupText, DIRECTION_RIGHT_BELOW},
     {CategoryCell, ArrowSide::Above, 80, MenuBubble, CategoryText, DIRECTION_RIGHT_BELOW},
     {RuleCell, ArrowSide::Right, 50, engine::Point(-420, -50), RuleText, DIRECTION_RIGHT_BELOW}},
    MakeText,
};

NoviceMakeStone* NoviceMakeStone::create() { return engine::createAutoreleased<NoviceMakeStone>(); }

void NoviceMakeStone::onTabChange(int tab) {
    // After the closing, a change to whichever tab ends the guide, not only to the inlay tab. It
    // must not reach the base, which would treat it as part of the walk.
    if (closingShown) {
        finish();
        return;
    }
    MakeGuideBase::onTabChange(tab);
}

void NoviceMakeStone::showClosing() {
    // Set before pointing, so that the next tab change is already taken as the end.
    closingShown = true;
    removeMask();
    removeRing();
    // The arrow is not hidden first because it is needed again for this tab. If the tab cannot be
    // pointed at, the closing text is left out.
    if (!pointTab(ui::workshop::WORKSHOP_TAB_INLAY, TabArrowDrop)) return;
    writeBubble(fromCentre(ClosingBubble), ClosingText, DIRECTION_LEFT_BELOW);
}

}  // namespace ui::weaknovice
