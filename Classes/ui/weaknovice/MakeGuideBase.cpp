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
constexpr float MakeArrowGap = 10;
}  // namespace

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
    if (menuListId != menu->uniqueId()) {
        menuListId = menu->uniqueId();
        menu->cellTouchedEvent.attach(shared::bind_observer(&MakeGuideBase::onMenuChange, this, observer));
    }
    return cell;
}

void MakeGuideBase::arrowRightOf(engine::Node* node, float gap) {
    const float s = scaleFactor;
    const engine::Point at = worldOrigin(node);
    const engine::Size size = node->getContentSize();
    placeArrow(engine::Point(at.x + (size.width + gap) * s, at.y + size.height * s / 2), 180);
}

void MakeGuideBase::onMenuChange() {
    if (stopFollowing || finished) return;
    ui::workshop::ProductMenuList* menu = getMenuList();
    if (!menu) {
        finish();
        return;
    }
    removeRing();
    switch (menu->getDepth()) {
        case 1: pointCategory(); break;
        case 2: pointRule(); break;
        default: newMask(0, 0, engine::Point(0, 0), false); break;
    }
}

void MakeGuideBase::awaitProduct() {
    stopFollowing = true;
    ui::workshop::ProductMaterialView* view = getMaterialView();
    if (!view || materialViewId == view->uniqueId()) return;
    materialViewId = view->uniqueId();
    view->productShownEvent.attach(shared::bind_observer(&MakeGuideBase::pointMakeBtn, this, observer));
}

void MakeGuideBase::pointMakeBtn(unsigned int item) {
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
    placeArrow(engine::Point(at.x - (size.width / 2 + MakeArrowGap) * s, at.y + size.height * s / 2), 0);
    writeMakeBubble();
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
    if (opcode == MakeReply && !finished) onMakeReply();
}

bool MakeGuideBase::bagHasRoom() {
    if (!dal::gBag) return false;
    const int end = std::min<int>(dal::Bag::FirstBagGrid + dal::gBag->openCount, dal::Bag::LastBagGrid + 1);
    for (int grid = dal::Bag::FirstBagGrid; grid < end; ++grid)
        if (!dal::gBag->grids[static_cast<std::size_t>(grid)]) return true;
    return false;
}

}  // namespace ui::weaknovice
