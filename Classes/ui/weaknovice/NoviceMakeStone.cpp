#include "ui/weaknovice/NoviceMakeStone.h"

#include "engine/TableCell.h"
#include "ui/workshop/WorkshopWindow.h"

namespace ui::weaknovice {

namespace {

constexpr const char* Animations[] = {"around0", "around2", "around4", "arrow"};
constexpr BubbleRun Opening[] = {
    white("weaknovice_make_stone1_1"),          red("weaknovice_make_stone1_2", false, 0),
    white("weaknovice_make_stone1_3"),          white("weaknovice_make_stone1_4", true),
    yellow("weaknovice_make_stone1_5", false, 0), yellow("weaknovice_make_stone1_6", true),
    white("weaknovice_make_stone1_7"),
};
constexpr float TabArrowDrop = 60;
constexpr float GroupArrowGap = 90;
constexpr float RuleArrowGap = 50;
constexpr float CategoryArrowRise = 80;

}  // namespace

NoviceMakeStone* NoviceMakeStone::create() { return engine::createAutoreleased<NoviceMakeStone>(); }

void NoviceMakeStone::show(engine::Node* node) {
    openWorkshop(node, WorkshopOpening{dal::WEAK_NOVICE_STONE_MAKE, Animations, Opening, true, false});
}

void NoviceMakeStone::pointWorkshopStep() {
    if (!pointTab(ui::workshop::WORKSHOP_TAB_PRODUCT, TabArrowDrop)) return;
    writeBubble(fromCentre(-190, 40),
                {white("weaknovice_make_stone2_1"), red("weaknovice_make_stone2_2", false, 0),
                 white("weaknovice_make_stone2_3"), white("weaknovice_make_stone2_4", true)},
                DIRECTION_LEFT_BELOW);
}

void NoviceMakeStone::onTabChange(int) {
    if (closingShown) {
        finish();
        return;
    }
    engine::TableCell* cell = pointCell(GroupCell);
    if (!cell) return;
    arrowRightOf(cell, GroupArrowGap);
    writeBubble(fromCentre(-420, -114),
                {white("weaknovice_make_stone3_1"), red("weaknovice_make_stone3_2", false, 1),
                 white("weaknovice_make_stone3_3")},
                DIRECTION_RIGHT_BELOW);
}

void NoviceMakeStone::pointCategory() {
    engine::TableCell* cell = pointCell(CategoryCell);
    if (!cell) return;
    const float s = scaleFactor;
    const engine::Point at = worldOrigin(cell);
    const engine::Size size = cell->getContentSize();
    placeArrow(engine::Point(at.x + size.width * s / 2, at.y + (size.height + CategoryArrowRise) * s), 90);
    writeBubble(fromCentre(-420, -114),
                {white("weaknovice_make_stone4_1"), red("weaknovice_make_stone4_2", false, 1),
                 white("weaknovice_make_stone3_3")},
                DIRECTION_RIGHT_BELOW);
}

void NoviceMakeStone::pointRule() {
    engine::TableCell* cell = pointCell(RuleCell);
    if (!cell) return;
    arrowRightOf(cell, RuleArrowGap);
    awaitProduct();
    writeBubble(fromCentre(-420, -50),
                {white("weaknovice_make_stone5_1"), white("weaknovice_make_stone5_2", true),
                 red("weaknovice_make_stone5_3", false, 0), white("weaknovice_make_stone5_4"),
                 red("weaknovice_make_stone5_5", false, 0), white("weaknovice_make_stone5_6"),
                 white("weaknovice_make_stone5_7", true), white("weaknovice_make_stone3_3")},
                DIRECTION_RIGHT_BELOW);
}

void NoviceMakeStone::writeMakeBubble() {
    writeBubble(fromCentre(-100, 0),
                {white("weaknovice_make_stone6_1"), yellow("weaknovice_make_stone6_2", false, 0),
                 white("weaknovice_make_stone6_3")},
                DIRECTION_LEFT_BELOW);
}

void NoviceMakeStone::showClosing() {
    closingShown = true;
    removeMask();
    removeRing();
    if (!pointTab(ui::workshop::WORKSHOP_TAB_INLAY, TabArrowDrop)) return;
    writeBubble(fromCentre(-100, 0),
                {white("weaknovice_make_stone7_1"), red("weaknovice_make_stone7_2", false, 0),
                 white("weaknovice_make_stone7_3"), yellow("weaknovice_make_stone7_4", true),
                 white("weaknovice_make_stone7_5", false, 0), red("weaknovice_make_stone7_6"),
                 white("weaknovice_make_stone7_7"), white("weaknovice_make_stone7_8", true),
                 yellow("weaknovice_make_stone7_9", false, 0), white("weaknovice_make_stone7_10")},
                DIRECTION_LEFT_BELOW);
}

}  // namespace ui::weaknovice
