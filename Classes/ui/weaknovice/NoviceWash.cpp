/*
 * Guides one attribute wash in the workshop, from the tab through an equipment's tip to the wash
 * button and its result. WorkshopTipGuide drives the order through the overridden hooks: the tab,
 * then the tip opening and closing, then the server reply. Two flags guard the end: tapped lets a
 * wash reply count, and finishOnTouch lets a touch close the guide once the result is shown.
 */
#include "ui/weaknovice/NoviceWash.h"

#include "entities/ItemInfo.h"
#include "ui/Button.h"
#include "ui/weaknovice/HighlightMask.h"
#include "ui/weaknovice/WeakNoviceGuider.h"
#include "ui/workshop/ResetPanel.h"
#include "ui/workshop/WorkshopWindow.h"

namespace ui::weaknovice {

namespace {

constexpr const char* kAnimations[] = {"around0", "around1", "around2", "around4", "around3", "arrow"};
constexpr BubbleRun kOpening[] = {white("weaknovice_wash1_1"), red("weaknovice_wash1_2", false, 0),
                                  white("weaknovice_wash1_3")};
// Where the rolled attributes stand, from the screen's centre, unscaled.
constexpr float kResultWidth = 442;
constexpr float kResultHeight = 106;
constexpr float kResultDrop = 284;

// Used as the filter for pointListed, so that items without equipment data are passed over.
bool isEquipment(const entities::ItemInfo* item) { return item->toItemEquipInfo() != nullptr; }

}  // namespace

NoviceWash* NoviceWash::create() { return engine::createAutoreleased<NoviceWash>(); }

void NoviceWash::show(engine::Node* node) {
    openWorkshop(node, WorkshopOpening{dal::WEAK_NOVICE_WASH, kAnimations, kOpening, true, false});
}

bool NoviceWash::onTouchBegan(engine::Touch*, engine::TouchEvent*) {
    // Until the result is on show the touch is declined, and the guide must still be on a parent
    // to end this way.
    if (!finishOnTouch || !getParent()) return false;
    finish();
    return true;
}

void NoviceWash::pointWorkshopStep() {
    if (!pointTab(WashTab, 70)) return;
    writeBubble(engine::Point(screenSize().width / 2 - 150, 200),
                {white("weaknovice_wash2_1"), white("weaknovice_wash2_2", true)}, DIRECTION_LEFT_BELOW);
}

void NoviceWash::onTabChange(int tab) {
    if (tab == static_cast<int>(WashTab)) pointEquipment();
}

void NoviceWash::pointEquipment() {
    // pointListed has to succeed first: the lines below use the target it leaves behind.
    if (!getItemsPanel() || !pointListed(WashTab, &isEquipment, false)) return;
    const engine::Point at = worldOrigin(getTarget());
    // The gap of 50 is scaled with the item. For a height of 80 at scale 0.5 and an origin at y
    // 300, the arrow stands at 300 - 65 = 235.
    placeArrow(engine::Point(at.x, at.y - (getTarget()->getContentSize().height + 50) * scaleFactor), -90);
    armTipTarget();
    writeBubble(engine::Point(screenSize().width / 2 - 150, 200),
                {red("weaknovice_wash3_1"), white("weaknovice_wash3_2", false, 0)}, DIRECTION_LEFT_BELOW);
}

void NoviceWash::showTipBubble() {
    writeBubble(engine::Point(screenSize().width / 2 - 360, 200), {white("weaknovice_wash4_1")},
                DIRECTION_RIGHT_BELOW);
}

void NoviceWash::onTipClosed() { pointWashBtn(); }

void NoviceWash::pointWashBtn() {
    ui::workshop::WorkshopWindow* workshop = getWorkshopWindow();
    ui::workshop::ResetPanel* panel = workshop ? workshop->getResetPanel() : nullptr;
    // Too little gold ends the guide, as the player could not carry out the wash being pointed at.
    if (!panel || !panel->checkGoldEnough() || !panel->getWashButton()) {
        finish();
        return;
    }
    lift();
    ui::Button* button = panel->getWashButton();
    setTarget(button);
    const float s = scaleFactor;
    maskOn(button, s)->touchEvent.attach(shared::bind_observer(&NoviceWash::onClick, this, observer));
    const engine::Point at = worldOrigin(button);
    placeArrow(engine::Point(at.x + button->getContentSize().width * s / 2, at.y + 140 * s), 90);
    placeRing("around2", centreOf(button, s), s);
    attachWorkshopReply();
    writeCentredBubble({yellow("weaknovice_wash5_1"), white("weaknovice_wash5_2", false, 0),
                        red("weaknovice_wash5_3"), white("weaknovice_wash5_4")});
}

// Marks that the mask was touched while the wash button was shown; whether the touch was inside
// makes no difference.
void NoviceWash::onClick(bool) { tapped = true; }

void NoviceWash::onSeverCallback(std::uint16_t opcode, bool) {
    // The tapped test keeps a wash reply from before that touch from skipping the button step. The
    // success flag is not looked at.
    if (opcode == WashReply && tapped) showReplaceDescription();
}

void NoviceWash::showReplaceDescription() {
    hideArrow();
    const float s = scaleFactor;
    const engine::Point c = screenCentre();
    // The corner lies a full width left of the centre, so the area ends at the screen's middle. At
    // scale 1 with the centre at (480, 320) it starts at (38, 36) and reaches (480, 142).
    newMask(kResultWidth * s, kResultHeight * s, engine::Point(c.x - kResultWidth * s, c.y - kResultDrop * s), true, 0,
            0);
    removeRing();
    // From here on onTouchBegan ends the guide, so this is set only with the result step.
    finishOnTouch = true;
    writeCentredBubble({white("weaknovice_wash6_1"), yellow("weaknovice_wash6_2", true)});
}

void NoviceWash::writeCentredBubble(std::initializer_list<BubbleRun> runs) {
    const engine::Point c = screenCentre();
    // Placed before it is written: the bubble keeps its portrait at the screen's edge and itself
    // on the screen from where it is written.
    const float width = guider ? guider->getContentSize().width : 0;
    // The width is that of the bubble before the new text goes in, or 0 without one. A width of
    // 300 and a centre at x 480 give 430.
    writeBubble(engine::Point(c.x - width / 2 + 100, c.y), runs, DIRECTION_RIGHT_ABOVE);
}

}  // namespace ui::weaknovice
