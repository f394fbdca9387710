/*
 * Guides the player to put an HP gemstone into a piece of equipment, on top of the shared workshop
 * tip guide. Changing to the inlay tab points at suitable equipment. From there the base reports
 * item tips opening and closing, and a count of the opened ones decides what a closed tip leads
 * to: the gemstone after the first, the closing text after a later one.
 */
#include "ui/weaknovice/NoviceInlay.h"

#include "entities/ItemInfo.h"
#include "entities/ItemTpl.h"
#include "ui/TabItem.h"

namespace ui::weaknovice {

namespace {

constexpr const char* kAnimations[] = {"around0", "around1", "around4", "around3", "arrow"};
constexpr BubbleRun kOpening[] = {white("weaknovice_inlay1_1"), red("weaknovice_inlay1_2", false, 0),
                                  white("weaknovice_inlay1_3"), white("weaknovice_inlay1_4", true)};

// A null template gives false, so an open hole with no gem in it simply counts as free of HP
// gemstones.
bool isHpGemstoneTpl(const entities::ItemTpl* tpl) {
    const entities::ItemPropGemstoneTpl* gem = tpl ? tpl->toItemPropGemstoneTpl() : nullptr;
    return gem && gem->gemType == entities::PROP_GEMSTONE_HP;
}

bool isHpGemstone(const entities::ItemInfo* item) { return isHpGemstoneTpl(item->tpl); }

// Equipment with an open hole that holds no HP gemstone yet.
bool takesAnHpGemstone(const entities::ItemInfo* item) {
    const entities::ItemEquipInfo* equip = item->toItemEquipInfo();
    if (!equip) return false;
    // Closed holes are ignored, and one HP gemstone in an open hole rules the item out even if
    // another hole is empty. Without an open hole the answer is also false.
    bool open = false;
    for (const entities::GemSlotInfo& hole : equip->gemSlots) {
        if (!hole.open) continue;
        if (isHpGemstoneTpl(hole.gem)) return false;
        open = true;
    }
    return open;
}

}  // namespace

NoviceInlay* NoviceInlay::create() { return engine::createAutoreleased<NoviceInlay>(); }

void NoviceInlay::show(engine::Node* node) {
    openWorkshop(node, WorkshopOpening{dal::WEAK_NOVICE_INLAY, kAnimations, kOpening, false, false});
}

void NoviceInlay::pointWorkshopStep() {
    if (!pointTab(InlayTab, 50)) return;
    const engine::Point tab = worldOrigin(getTarget());
    writeBubble(engine::Point(tab.x, tab.y - 100),
                {white("weaknovice_inlay2_1"), red("weaknovice_inlay2_2", false, 0), white("weaknovice_inlay2_3")},
                DIRECTION_LEFT_BELOW);
}

void NoviceInlay::onTabChange(int tab) {
    if (tab == static_cast<int>(InlayTab)) pointEquipment();
}

void NoviceInlay::pointEquipment() {
    // Without the items panel or a listed item that fits, nothing is placed and no tip is awaited.
    if (!getItemsPanel() || !pointListed(InlayTab, &takesAnHpGemstone, false)) return;
    const float s = scaleFactor;
    const engine::Point at = worldOrigin(getTarget());
    // Sits below the target's origin: a height of 90 at scale 1 puts it 140 lower.
    placeArrow(engine::Point(at.x, at.y - (getTarget()->getContentSize().height + 50) * s), -90);
    armTipTarget();
    writeBubble(engine::Point(screenSize().width / 2 - 100, at.y - 150),
                {white("weaknovice_inlay3_1"), red("weaknovice_inlay3_2", true), white("weaknovice_inlay3_3", false, 0)},
                DIRECTION_LEFT_BELOW);
}

void NoviceInlay::noviceTip(engine::Node* node) {
    // Counted before the base handles the tip, so onTipClosed sees the right number; a null node
    // is not a tip and is not counted.
    if (node) ++tipCount;
    WorkshopTipGuide::noviceTip(node);
}

void NoviceInlay::onTipClosed() {
    // One tip so far means the equipment's has closed; with two, the gemstone's has, and only the
    // closing text is left.
    if (tipCount == 1) {
        pointGemstone();
    } else {
        showClosing();
    }
}

void NoviceInlay::pointGemstone() {
    if (!pointListed(InlayTab, &isHpGemstone, true)) return;
    const engine::Point at = worldOrigin(getTarget());
    placeArrow(engine::Point(at.x - 100 * scaleFactor, at.y), 0);
    writeBubble(engine::Point(screenSize().width / 2 - 100, at.y - 40),
                {white("weaknovice_inlay5_1"), white("weaknovice_inlay5_2", true), red("weaknovice_inlay5_3", false, 0),
                 white("weaknovice_inlay5_4", true)},
                DIRECTION_LEFT_BELOW);
}

void NoviceInlay::showClosing() {
    clearForClosing();
    const engine::Point c = screenCentre();
    writeBubble(engine::Point(c.x - 200, c.y - 50),
                {white("weaknovice_inlay7_1"), red("weaknovice_inlay7_2", false, 0), white("weaknovice_inlay7_3"),
                 white("weaknovice_inlay7_4", true), white("weaknovice_inlay7_5", true)},
                DIRECTION_LEFT_ABOVE);
}

}  // namespace ui::weaknovice
