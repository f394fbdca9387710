/*
 * Supplies the cells, texts and positions that the shared make guide walks through for equipment,
 * and adds its own ending by touch. The closing text can be reached through the make reply or
 * through the base calling showClosing directly, and the two differ in how many touches they need.
 */
#include "ui/weaknovice/NoviceMakeEquip.h"

namespace ui::weaknovice {

namespace {

constexpr BubbleRun Opening[] = {
    white("weaknovice_make_equip1_1"),          red("weaknovice_make_equip1_2", true),
    white("weaknovice_make_equip1_3", false, 0), yellow("weaknovice_make_equip1_4"),
    white("weaknovice_make_equip1_5"),
};
constexpr BubbleRun TabText[] = {red("weaknovice_make_equip2_1"), white("weaknovice_make_equip2_2", false, 0)};
constexpr BubbleRun GroupText[] = {white("weaknovice_make_equip3_1"), red("weaknovice_make_equip3_2", false, 0),
                                   white("weaknovice_make_equip3_3")};
constexpr BubbleRun CategoryText[] = {white("weaknovice_make_equip4_1"), red("weaknovice_make_equip4_2", false, 1),
                                      white("weaknovice_make_equip4_3")};
constexpr BubbleRun RuleText[] = {
    white("weaknovice_make_equip5_1"),          white("weaknovice_make_equip5_2", true),
    yellow("weaknovice_make_equip5_3", true, 2), white("weaknovice_make_equip5_4"),
    white("weaknovice_make_equip5_5", true),    red("weaknovice_make_equip5_6", false, 1),
    white("weaknovice_make_equip5_7"),
};
constexpr BubbleRun MakeText[] = {white("weaknovice_make_equip6_1"), white("weaknovice_make_equip6_2", true),
                                  white("weaknovice_make_equip6_3", true)};
constexpr BubbleRun ClosingText[] = {
    white("weaknovice_make_equip7_1"),          white("weaknovice_make_equip7_2", true),
    red("weaknovice_make_equip7_3", false, 0),   white("weaknovice_make_equip7_4"),
    yellow("weaknovice_make_equip7_5", false, 0), white("weaknovice_make_equip7_6"),
};
constexpr engine::Point MenuBubble(-350, 0);
constexpr engine::Point ClosingBubble(-100, 0);

}  // namespace

// The rows go from group to category to rule, each naming its cell, arrow side, bubble offset and
// text. The text arrays are constexpr, so they are ready whatever the order in which static
// objects are built.
const MakeGuideSteps NoviceMakeEquip::Steps{
    dal::WEAK_NOVICE_EQUIP_MAKE,
    Opening,
    50,
    TabText,
    {{GroupCell, ArrowSide::Right, 50, MenuBubble, GroupText, DIRECTION_RIGHT_BELOW},
     {CategoryCell, ArrowSide::Right, 50, MenuBubble, CategoryText, DIRECTION_RIGHT_BELOW},
     {RuleCell, ArrowSide::Right, 50, engine::Point(100, -100), RuleText, DIRECTION_RIGHT_ABOVE}},
    MakeText,
};

NoviceMakeEquip* NoviceMakeEquip::create() { return engine::createAutoreleased<NoviceMakeEquip>(); }

bool NoviceMakeEquip::init() {
    if (!MakeGuideBase::init()) return false;
    setTouchPriority(-128);
    setTouchEnabled(true);
    return true;
}

// Clears the marks, as the closing text points at nothing, and sets the flag that lets
// onTouchBegan take touches.
void NoviceMakeEquip::showClosing() {
    closingShown = true;
    removeMask();
    removeRing();
    hideArrow();
    writeBubble(fromCentre(ClosingBubble), ClosingText, DIRECTION_LEFT_BELOW);
}

void NoviceMakeEquip::onMakeReply() {
    // Armed along with the closing text, so a single touch then ends the guide.
    finishArmed = true;
    showClosing();
}

bool NoviceMakeEquip::onTouchBegan(engine::Touch*, engine::TouchEvent*) {
    // A guide already taken off its parent must not finish again.
    if (finishArmed && getParent()) {
        finish();
        return true;
    }
    // Touches before the closing are passed on. If it was shown without a make reply, the first
    // touch only arms the ending and the second finishes.
    if (!closingShown) return false;
    finishArmed = true;
    return true;
}

}  // namespace ui::weaknovice
