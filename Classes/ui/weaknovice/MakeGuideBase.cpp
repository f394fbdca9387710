/*
 * Leads the player from the workshop's product tab down the product menu to the make button, with
 * the texts and offsets that the subclass returns from steps(). A tab change starts the menu part,
 * and each cell touch then points the step for the depth reached. At the rule level the guide
 * stops following the menu and waits for the material view to report a product. The closing comes
 * from the make reply or, when no make can be sent, from a touch on the button.
 */
#include "ui/weaknovice/MakeGuideBase.h"

#include <algorithm>

#include "dal/Bag.h"
#include "engine/TableCell.h"
#include "engine/TableView.h"
#include "ui/Button.h"
#include "ui/weaknovice/HighlightMask.h"
#include "ui/workshop/ProductMaterialView.h"
#include "ui/workshop/ProductMenuList.h"
#include "ui/workshop/ProductPanel.h"
#include "ui/workshop/WorkshopWindow.h"

namespace ui::weaknovice {

namespace {
constexpr const char* Animations[] = {"around0", "around2", "around4", "arrow"};
constexpr float MakeArrowGap = 10;
constexpr engine::Point TabBubble(-190, 40);
constexpr engine::Point MakeBubble(-100, 0);
}  // namespace

void MakeGuideBase::show(engine::Node* node) {
    const MakeGuideSteps& shown = steps();
    openWorkshop(node, WorkshopOpening{shown.type, Animations, shown.opening, true, false});
}

void MakeGuideBase::pointWorkshopStep() {
    if (!pointTab(ui::workshop::WORKSHOP_TAB_PRODUCT, steps().tabArrowDrop)) return;
    writeBubble(fromCentre(TabBubble), steps().tabText, DIRECTION_LEFT_BELOW);
}

// The tab number is not looked at: pointCell ends the guide when the window offers no product list
// to point into.
void MakeGuideBase::onTabChange(int) { pointMenuStep(MENU_GROUP); }

ui::workshop::ProductMenuList* MakeGuideBase::getMenuList() const {
    ui::workshop::WorkshopWindow* workshop = getWorkshopWindow();
    ui::workshop::ProductPanel* panel = workshop ? workshop->getProductPanel() : nullptr;
    return panel ? panel->getMenuList() : nullptr;
}

ui::workshop::ProductMaterialView* MakeGuideBase::getMaterialView() const {
    ui::workshop::WorkshopWindow* workshop = getWorkshopWindow();
    ui::workshop::ProductPanel* panel = workshop ? workshop->getProductPanel() : nullptr;
    return panel ? panel->getMaterialView() : nullptr;
}

// level indexes the three menu steps, so it must be 0 to 2; onMenuChange checks the list's depth
// before casting it.
void MakeGuideBase::pointMenuStep(MenuLevel level) {
    const MenuStep& step = steps().menu[level];
    engine::TableCell* cell = pointCell(step.cell);
    if (!cell) return;
    placeCellArrow(cell, step.side, step.gap);
    if (level == MENU_RULE) awaitProduct();
    writeBubble(fromCentre(step.bubble), step.text, step.direction);
}

// Returns null only after calling finish(), so a caller must stop at once and place nothing more.
engine::TableCell* MakeGuideBase::pointCell(unsigned index) {
    ui::workshop::ProductMenuList* menu = getMenuList();
    engine::TableCell* cell = menu && menu->getTableView() ? menu->getTableView()->visibleCellAt(index) : nullptr;
    if (!cell) {
        finish();
        return nullptr;
    }
    removeRing();
    setTarget(cell);
    maskOn(cell, scaleFactor);
    // The same list can serve several levels, and attaching at each one would add another observer
    // for the same touch. A list with a new id is attached to afresh.
    if (menuListId != menu->uniqueId()) {
        menuListId = menu->uniqueId();
        menu->cellTouchedEvent.attach(shared::bind_observer(&MakeGuideBase::onMenuChange, this, observer));
    }
    return cell;
}

void MakeGuideBase::placeCellArrow(const engine::TableCell* cell, ArrowSide side, float gap) {
    const float s = scaleFactor;
    const engine::Point at = worldOrigin(cell);
    const engine::Size size = cell->getContentSize();
    if (side == ArrowSide::Right) {
        // With the cell's origin at (100, 50), size 200 by 60, gap 10 and s 0.5, the arrow stands
        // at x 100 + 210 * 0.5 = 205 and y 50 + 15 = 65.
        placeArrow(engine::Point(at.x + (size.width + gap) * s, at.y + size.height * s / 2), 180);
    } else {
        placeArrow(engine::Point(at.x + size.width * s / 2, at.y + (size.height + gap) * s), 90);
    }
}

void MakeGuideBase::onMenuChange() {
    if (stopFollowing || finished) return;
    ui::workshop::ProductMenuList* menu = getMenuList();
    if (!menu) {
        finish();
        return;
    }
    removeRing();
    const int level = menu->getDepth();
    // Going back to the groups gives depth 0, which has no step here: the mask then gets an empty
    // rectangle until a deeper level is reached.
    if (level == MENU_CATEGORY || level == MENU_RULE) {
        pointMenuStep(static_cast<MenuLevel>(level));
    } else {
        newMask(0, 0, engine::Point(0, 0), false);
    }
}

void MakeGuideBase::awaitProduct() {
    // From here onMenuChange returns early, so further touches in the list no longer move the
    // guide.
    stopFollowing = true;
    ui::workshop::ProductMaterialView* view = getMaterialView();
    if (!view || materialViewId == view->uniqueId()) return;
    materialViewId = view->uniqueId();
    view->productShownEvent.attach(shared::bind_observer(&MakeGuideBase::pointMakeBtn, this, observer));
}

void MakeGuideBase::pointMakeBtn(unsigned int item) {
    // Item 0 means that no product is shown, so the guide stays on the rule step and waits for the
    // next event.
    if (item == 0 || finished) return;
    ui::workshop::ProductMaterialView* view = getMaterialView();
    ui::Button* button = view ? view->getMakeButton() : nullptr;
    if (!button) {
        finish();
        return;
    }
    const float s = scaleFactor;
    setTarget(button);
    HighlightMask* buttonMask = maskOn(button, s);
    placeRing("around2", centreOf(button, s), s);
    const engine::Point at = worldOrigin(button);
    const engine::Size size = button->getContentSize();
    // The arrow stands half the button's width plus the gap left of its left edge: origin x 300,
    // width 100 and s 1 give 300 - 60 = 240.
    placeArrow(engine::Point(at.x - (size.width / 2 + MakeArrowGap) * s, at.y + size.height * s / 2), 0);
    writeBubble(fromCentre(MakeBubble), steps().makeText, DIRECTION_LEFT_BELOW);
    // A button that cannot make sends nothing: its touch alone leads on.
    if (button->isEnabled() && bagHasRoom()) {
        attachWorkshopReply();
    } else {
        buttonMask->touchEvent.attach(shared::bind_observer(&MakeGuideBase::onClick, this, observer));
    }
}

void MakeGuideBase::onClick(bool inside) {
    if (inside && !finished) showClosing();
}

void MakeGuideBase::onSeverCallback(std::uint16_t opcode, bool) {
    // The success flag is ignored: a reply with this opcode leads on whatever its result.
    if (opcode == MakeReply && !finished) onMakeReply();
}

// Looks for an empty grid among the opened ones. The end is capped one past the last bag grid:
// with a first grid of 1, 20 opened and a last grid of 15, it searches 1 to 15. Without a bag the
// answer is no room, which sends pointMakeBtn down the touch path.
bool MakeGuideBase::bagHasRoom() {
    if (!dal::gBag) return false;
    const int end = std::min<int>(dal::Bag::FirstBagGrid + dal::gBag->openCount, dal::Bag::LastBagGrid + 1);
    for (int grid = dal::Bag::FirstBagGrid; grid < end; ++grid)
        if (!dal::gBag->grids[static_cast<std::size_t>(grid)]) return true;
    return false;
}

}  // namespace ui::weaknovice
