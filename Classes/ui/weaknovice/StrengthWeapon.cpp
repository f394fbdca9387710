/*
 * Teaches strengthening by choosing an unstrengthened item, waiting for the player to take it
 * through its tip, and then following the strength button until a limit is reached. pointStrength
 * is the single step function: the workshop opening, a closing tip and the strength reply all lead
 * to it, and it raises step each time it shows something. The check before each step decides
 * between going on, showing the closing text and ending. step 0 chooses the item; later steps read
 * it from the strength panel.
 */
#include "ui/weaknovice/StrengthWeapon.h"

#include "dal/Bag.h"
#include "dal/Workshop.h"
#include "entities/ItemInfo.h"
#include "entities/ItemTpl.h"
#include "ui/Button.h"
#include "ui/PageView.h"
#include "ui/workshop/ItemsPanel.h"
#include "ui/workshop/SlotCollection.h"
#include "ui/workshop/StrengthPanel.h"
#include "ui/workshop/WorkshopItemCell.h"
#include "ui/workshop/WorkshopWindow.h"

namespace ui::weaknovice {

namespace {

constexpr const char* kAnimations[] = {"around0", "around1", "around2", "around3", "arrow"};
constexpr BubbleRun kOpening[] = {white("weaknovice_workshop1_1"), white("weaknovice_workshop1_2", true),
                                  red("weaknovice_workshop1_3", false, 0), white("weaknovice_workshop1_4")};
constexpr std::uint8_t kGoOn = 0;
constexpr std::uint8_t kAtMaximum = 1;
constexpr std::uint8_t kNoTarget = 2;

// Besides being unstrengthened, the item must be able to gain a level at all: a maxStrength of 0
// rules it out, as the first press would have nothing to do.
bool isCandidate(const entities::ItemInfo* item) {
    const entities::ItemEquipInfo* equip = item->toItemEquipInfo();
    return equip && equip->strengthLevel == 0 && equip->equipTpl().maxStrength > 0;
}

}  // namespace

StrengthWeapon* StrengthWeapon::create() { return engine::createAutoreleased<StrengthWeapon>(); }

void StrengthWeapon::show(engine::Node* node) {
    openWorkshop(node, WorkshopOpening{dal::WEAK_NOVICE_STRENGTH_WEAPON, kAnimations, kOpening, false, true});
}

void StrengthWeapon::onWindowOpen(bool opened, ui::WindowsType kind, ui::BaseWindow* window) {
    // Reset before the base handler runs, since that may already point at the first step and must
    // then choose an item anew.
    step = 0;
    WorkshopGuideBase::onWindowOpen(opened, kind, window);
    // The base handler can end the guide; a finished one must not start listening for replies.
    if (!finished) attachWorkshopReply();
}

void StrengthWeapon::pointWorkshopStep() { pointStrength(); }

void StrengthWeapon::onSeverCallback(std::uint16_t opcode, bool) {
    // Once step has passed LastCount the closing text has been shown, and further replies leave it
    // alone.
    if (opcode == StrengthReply && step <= LastCount) pointStrength();
}

// Moves on in the same way as onTipGone: either one shows the next step, which step decides.
void StrengthWeapon::onTipClosed() { pointStrength(); }

void StrengthWeapon::onTipGone() { pointStrength(); }

// At step 0 this has side effects, turning the page and setting the target. Afterwards it only
// judges the item in the panel: none there, or one not found in the bag, is kNoTarget, and a level
// at or above the maximum is kAtMaximum.
std::uint8_t StrengthWeapon::checkCanStrength() {
    if (step == 0) return findCandidate();
    ui::workshop::WorkshopWindow* workshop = getWorkshopWindow();
    ui::workshop::StrengthPanel* panel = workshop ? workshop->getStrengthPanel() : nullptr;
    const entities::ItemInfo* item =
        panel && panel->getEquipId() != 0 ? dal::gBag->findItemByItemId(panel->getEquipId()) : nullptr;
    const entities::ItemEquipInfo* equip = item ? item->toItemEquipInfo() : nullptr;
    if (!equip) return kNoTarget;
    return equip->strengthLevel >= equip->equipTpl().maxStrength ? kAtMaximum : kGoOn;
}

std::uint8_t StrengthWeapon::findCandidate() {
    ui::workshop::WorkshopWindow* workshop = getWorkshopWindow();
    ui::workshop::ItemsPanel* items = workshop ? workshop->getItemsPanel() : nullptr;
    if (!items) return kNoTarget;
    const std::vector<entities::ItemInfo*> list = dal::gWorkshop->getSortItemsByType(ui::workshop::WORKSHOP_TAB_STRENGTHEN);
    const entities::ItemInfo* chosen = nullptr;
    unsigned index = 0;
    for (unsigned i = 0; i < list.size(); ++i) {
        if (!isCandidate(list[i])) continue;
        // The first candidate is kept unless a weapon follows a non-weapon. For an unstrengthened
        // armour, a weapon at level 3 and two unstrengthened weapons, the choice moves from index
        // 0 to 2 and stays there.
        if (!chosen || (list[i]->tpl->toItemEquipTpl()->equipType == entities::EQUIP_WEAPON &&
                        chosen->tpl->toItemEquipTpl()->equipType != entities::EQUIP_WEAPON)) {
            chosen = list[i];
            // This is the place in the whole sorted list, not among the candidates, because the
            // slot and the page are both worked out from it.
            index = i;
        }
    }
    ui::workshop::WorkshopItemCell* slot = chosen ? items->findSlot(index) : nullptr;
    if (!slot) return kNoTarget;
    // The slot must be on the page shown, or nothing the player can press is pointed at.
    items->getPageView()->turnToPage(static_cast<int>(index / ui::workshop::SlotCollection::CellCount), false);
    setTarget(slot);
    return kGoOn;
}

void StrengthWeapon::pointStrength() {
    ui::workshop::WorkshopWindow* workshop = getWorkshopWindow();
    if (!workshop) {
        finish();
        return;
    }
    scaleFactor = workshop->getScale();
    // Steps 0 and 1 lift the guide and let touches through; later steps just replace the mask over
    // the same button.
    if (step <= 1) {
        passThrough = true;
        lift();
    }
    // At LastCount the closing text is forced, so the player is not held until the item reaches
    // its real maximum.
    const std::uint8_t check = step <= LastCount - 1 ? checkCanStrength() : kAtMaximum;
    // Ending here skips the increment, so step still names the stage that failed.
    if (check == kNoTarget || (step == 0 && check != kGoOn)) {
        finish();
        return;
    }
    if (check == kAtMaximum) {
        showClosing();
    } else if (step == 0) {
        pointCandidate();
    } else {
        pointStrengthButton();
    }
    // Raised after the drawing, because pointStrengthButton picks its text by the current step.
    ++step;
}

void StrengthWeapon::pointCandidate() {
    engine::Node* slot = getTarget();
    const float s = scaleFactor;
    const engine::Point at = worldOrigin(slot);
    pointSlot(slot);
    placeArrow(engine::Point(at.x, at.y - slot->getContentSize().height - 40 * s), -90);
    armTipTarget();
    writeBubble(engine::Point(screenSize().width / 2 - 150, 200),
                {white("weaknovice_workshop2_1"), white("weaknovice_workshop2_2", true),
                 red("weaknovice_workshop2_3", false, 0), white("weaknovice_workshop2_4"),
                 white("weaknovice_workshop2_5", true)},
                DIRECTION_LEFT_BELOW);
}

void StrengthWeapon::pointStrengthButton() {
    // Window and panel need no test: for a step above 0, kGoOn is returned only when both exist.
    ui::workshop::StrengthPanel* panel = getWorkshopWindow()->getStrengthPanel();
    ui::Button* button = panel->getStrengthButton();
    const float s = scaleFactor;
    setTarget(button);
    // The ring is placed on the first press alone; the repeated presses after it redo the mask,
    // arrow and text.
    if (step == 1) placeRing("around2", centreOf(button, s), s);
    maskOn(button, s);
    const engine::Point at = worldOrigin(button);
    const engine::Size size = button->getContentSize();
    placeArrow(engine::Point(at.x + size.width * s / 2, at.y + size.height + 50 * s), 90);
    const engine::Size screen = screenSize();
    const engine::Point bubble(screen.width / 2 + 170, screen.height / 2 - 50);
    if (step == 1) {
        writeBubble(bubble,
                    {white("weaknovice_workshop4_1"), red("weaknovice_workshop4_2", false, 0),
                     white("weaknovice_workshop4_3"), white("weaknovice_workshop4_4", true)},
                    DIRECTION_RIGHT_ABOVE);
    } else if (step == 2) {
        writeBubble(bubble,
                    {white("weaknovice_workshop5_1"), red("weaknovice_workshop5_2", false, 0),
                     red("weaknovice_workshop5_3", true), white("weaknovice_workshop5_4")},
                    DIRECTION_RIGHT_ABOVE);
    } else {
        writeBubble(bubble, {white("weaknovice_workshop6_1")}, DIRECTION_RIGHT_ABOVE);
    }
}

void StrengthWeapon::showClosing() {
    // The pointers are cleared first, leaving the closing text on its own.
    clearForClosing();
    writeBubble(engine::Point(356, 310),
                {red("weaknovice_workshop7_1", false, 2), white("weaknovice_workshop7_2"),
                 white("weaknovice_workshop7_3", true), yellow("weaknovice_workshop7_4", false, 1),
                 white("weaknovice_workshop7_5")},
                DIRECTION_LEFT_ABOVE);
}

}  // namespace ui::weaknovice
