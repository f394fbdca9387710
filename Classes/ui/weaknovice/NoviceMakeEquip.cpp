#include "ui/weaknovice/NoviceMakeEquip.h"

#include "engine/TableCell.h"
#include "ui/workshop/WorkshopWindow.h"

namespace ui::weaknovice {

namespace {

constexpr const char* Animations[] = {"around0", "around2", "around4", "arrow"};
constexpr BubbleRun Opening[] = {
    white("weaknovice_make_equip1_1"),          red("weaknovice_make_equip1_2", true),
    white("weaknovice_make_equip1_3", false, 0), yellow("weaknovice_make_equip1_4"),
    white("weaknovice_make_equip1_5"),
};
constexpr float TabArrowDrop = 50;
constexpr float CellArrowGap = 50;

}  // namespace

NoviceMakeEquip* NoviceMakeEquip::create() { return engine::createAutoreleased<NoviceMakeEquip>(); }

bool NoviceMakeEquip::init() {
    if (!MakeGuideBase::init()) return false;
    setTouchPriority(-128);
    setTouchEnabled(true);
    return true;
}

void NoviceMakeEquip::show(engine::Node* node) {
    openWorkshop(node, WorkshopOpening{dal::WEAK_NOVICE_EQUIP_MAKE, Animations, Opening, true, false});
}

void NoviceMakeEquip::pointWorkshopStep() {
    if (!pointTab(ui::workshop::WORKSHOP_TAB_PRODUCT, TabArrowDrop)) return;
    writeBubble(fromCentre(-190, 40), {red("weaknovice_make_equip2_1"), white("weaknovice_make_equip2_2", false, 0)},
                DIRECTION_LEFT_BELOW);
}

void NoviceMakeEquip::onTabChange(int) {
    engine::TableCell* cell = pointCell(GroupCell);
    if (!cell) return;
    arrowRightOf(cell, CellArrowGap);
    writeBubble(fromCentre(-350, 0),
                {white("weaknovice_make_equip3_1"), red("weaknovice_make_equip3_2", false, 0),
                 white("weaknovice_make_equip3_3")},
                DIRECTION_RIGHT_BELOW);
}

void NoviceMakeEquip::pointCategory() {
    engine::TableCell* cell = pointCell(CategoryCell);
    if (!cell) return;
    arrowRightOf(cell, CellArrowGap);
    writeBubble(fromCentre(-350, 0),
                {white("weaknovice_make_equip4_1"), red("weaknovice_make_equip4_2", false, 1),
                 white("weaknovice_make_equip4_3")},
                DIRECTION_RIGHT_BELOW);
}

void NoviceMakeEquip::pointRule() {
    engine::TableCell* cell = pointCell(RuleCell);
    if (!cell) return;
    arrowRightOf(cell, CellArrowGap);
    awaitProduct();
    writeBubble(fromCentre(100, -100),
                {white("weaknovice_make_equip5_1"), white("weaknovice_make_equip5_2", true),
                 yellow("weaknovice_make_equip5_3", true, 2), white("weaknovice_make_equip5_4"),
                 white("weaknovice_make_equip5_5", true), red("weaknovice_make_equip5_6", false, 1),
                 white("weaknovice_make_equip5_7")},
                DIRECTION_RIGHT_ABOVE);
}

void NoviceMakeEquip::writeMakeBubble() {
    writeBubble(fromCentre(-100, 0),
                {white("weaknovice_make_equip6_1"), white("weaknovice_make_equip6_2", true),
                 white("weaknovice_make_equip6_3", true)},
                DIRECTION_LEFT_BELOW);
}

void NoviceMakeEquip::showClosing() {
    closingShown = true;
    removeMask();
    removeRing();
    hideArrow();
    writeBubble(fromCentre(-100, 0),
                {white("weaknovice_make_equip7_1"), white("weaknovice_make_equip7_2", true),
                 red("weaknovice_make_equip7_3", false, 0), white("weaknovice_make_equip7_4"),
                 yellow("weaknovice_make_equip7_5", false, 0), white("weaknovice_make_equip7_6")},
                DIRECTION_LEFT_BELOW);
}

void NoviceMakeEquip::onMakeReply() {
    finishArmed = true;
    showClosing();
}

bool NoviceMakeEquip::onTouchBegan(engine::Touch*, engine::TouchEvent*) {
    if (finishArmed && getParent()) {
        finish();
        return true;
    }
    if (!closingShown) return false;
    finishArmed = true;
    return true;
}

}  // namespace ui::weaknovice
