/*
 * Takes the player through the army window by callbacks: button, description, formation tab, drag,
 * close button. Most steps put up a new mask and attach their own handler to its touch event, so
 * the handler changes with the mask. formationDone divides the guide in two: before it a mask
 * touch leads to the formation tab, after it a touch on the close button ends the guide. The queue
 * held when the formation is filled is released in end().
 */
#include "ui/weaknovice/NoviceArmy.h"

#include "SpriteFrameMgr.h"
#include "dal/Novice.h"
#include "engine/AnimationCache.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "shared/Retainer.h"
#include "ui/Button.h"
#include "ui/army/ArmyWindow.h"
#include "ui/army/FormationPanel.h"
#include "ui/weaknovice/HighlightMask.h"

namespace ui::weaknovice {

namespace {
constexpr auto kStep = static_cast<entities::ForceNoviceType>(18);

}  // namespace

NoviceArmy* NoviceArmy::create() { return engine::createAutoreleased<NoviceArmy>(); }

void NoviceArmy::show(engine::Node* node) {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    // Loaded before anything is pointed at, since the first step already needs its ring and arrow.
    for (const char* plist : {"effect/guide/around0.animate.plist", "effect/guide/around2.animate.plist",
                              "effect/guide/around4.animate.plist", "effect/guide/arrow.animate.plist"})
        cache->addAnimationFile(plist);
    WeakNoviceBase::show(node);
    // When the army button cannot be pointed at, no bubble is written and no window event is
    // attached.
    if (!pointArmyButton(true, 2, 0)) return;
    writeBubble(screenCentre() + engine::Point(-100, -100),
                {white("novice_army_open1_1"), white("novice_army_open1_2", true), white("novice_army_open1_3", true),
                 red("novice_army_open1_4", false, 0), white("novice_army_open1_5", false, 1)},
                DIRECTION_LEFT_ABOVE);
    attachWindowEvent();
}

void NoviceArmy::onWindowOpen(bool opened, ui::WindowsType, ui::BaseWindow*) {
    // Closings are ignored, and so is an opening that leaves no army window to be found: the guide
    // keeps pointing at the button.
    if (!opened) return;
    findArmyWindow();
    if (getArmyWindow()) scheduleOnce(&NoviceArmy::pointDescription, StepDelay);
}

void NoviceArmy::pointDescription(float) {
    ui::army::ArmyWindow* army = getArmyWindow();
    if (!army) return;
    removeRing();
    // The later steps reuse this scale for their masks and arrows, so it must be taken from the
    // window before the tab is pointed at.
    scaleFactor = army->getScale();
    const float s = scaleFactor;
    lift();
    const engine::Point c = screenCentre();
    // Centred across the window, as 450 is half of 900. At s 1 it covers the strip from 298 to 188
    // below the screen's centre.
    newMask(900 * s, 110 * s, engine::Point(c.x - 450 * s, c.y - 298 * s), true)
        ->touchEvent.attach(shared::bind_observer(&NoviceArmy::onClick, this, observer));
    hideArrow();
    writeBubble(c + engine::Point(-190, 10),
                {white("novice_army_open2_1"), red("novice_army_open2_2", false, 0), white("novice_army_open2_3"),
                 yellow("novice_army_open2_4", true), white("novice_army_open2_5", false, 0),
                 white("novice_army_open2_6", true)},
                DIRECTION_LEFT_ABOVE);
}

void NoviceArmy::onClick(bool inside) {
    // Before the formation is done, inside is not checked and any touch the mask reports leads on.
    // Afterwards only one inside the close button's rectangle counts.
    if (formationDone) {
        if (inside) end();
        return;
    }
    if (!pointTab(FormationTab, -60)) return;
    writeBubble(screenCentre() + engine::Point(180, -140), {white("novice_army_open3_1")}, DIRECTION_RIGHT_ABOVE);
}

void NoviceArmy::onTabChange(int tab) {
    // Other tabs leave the guide waiting. Once the formation is done, coming back to this tab must
    // not bring the drag step up again.
    if (tab != static_cast<int>(FormationTab) || formationDone) return;
    ui::army::ArmyWindow* army = getArmyWindow();
    if (!army) return;
    removeRing();
    if (army->formationPanel) army->formationPanel->setBtnEnable(false);
    const float s = scaleFactor;
    const engine::Point c = screenCentre();
    // At s 1 the rectangle reaches from 61 to 331 right of the centre and from 160 below it to 70
    // above.
    newMask(270 * s, 230 * s, engine::Point(c.x + 61 * s, c.y - 160 * s), true)
        ->touchEvent.attach(shared::bind_observer(&NoviceArmy::noviceDrag, this, observer));
    hideArrow();
    // The height is a fixed 200 from the bottom of the screen, while x follows the centre.
    writeBubble(engine::Point(c.x - 150, 200),
                {white("novice_army_open4_1"), white("novice_army_open4_2", true), red("novice_army_open4_3", false, 0),
                 white("novice_army_open4_4"), red("novice_army_open4_5", false, 0),
                 white("novice_army_open4_6", true), yellow("novice_army_open4_7", true)},
                DIRECTION_LEFT_BELOW);
}

void NoviceArmy::noviceDrag(bool) { startDrag(0); }

void NoviceArmy::onFormation() {
    // A change that leaves the formation empty does not count, and the flag lets the rest run once
    // only.
    if (formationDone || !formationHoldsAny()) return;
    endDrag();
    formationDone = true;
    // The queue is held before the step is completed, so it is already on hold while
    // completeCurrentStep does its work.
    holdQueue();
    if (dal::gNovice) dal::gNovice->completeCurrentStep(kStep, true, false);
    ui::army::ArmyWindow* army = getArmyWindow();
    ui::Button* close = army ? army->getCloseButton() : nullptr;
    // Without a close button there is nothing left to touch, so the guide ends here; end() still
    // releases the queue and fires the finish event.
    if (!close) {
        end();
        return;
    }
    const float s = scaleFactor;
    const engine::Point at = worldOrigin(close);
    const engine::Size size = close->getContentSize();
    newMask(size.width * s, size.height * s, at, false)
        ->touchEvent.attach(shared::bind_observer(&NoviceArmy::onClick, this, observer));
    placeArrow(engine::Point(screenCentre().x + 330 * s, at.y + size.height * s / 2), 0);
    placeRing("around0", at + engine::Point(size.width * s / 2, size.height * s / 2), 0.7f * s);
    if (hint) {
        hint->removeFromParent();
        // Cleared because the removal may have freed the node.
        hint = nullptr;
    }
    writeBubble(engine::Point(screenCentre().x - 180, 200),
                {white("novice_army_open5_1"), white("novice_army_open5_2", true),
                 white("novice_army_open5_3", true, 2), red("novice_army_open5_4")},
                DIRECTION_LEFT_ABOVE);
}

void NoviceArmy::end() {
    if (finished) return;
    // Not finish(): the card that chained the guide ends on the event alone.
    finished = true;
    // Keeps the guide alive to the end of this method, as an observer of the finish event or the
    // removal may drop the last reference. finished is already set, so an observer that leads back
    // here returns at once.
    shared::Retainer hold(this);
    removeMask();
    releaseQueue();
    finishEvent.trigger();
    // An observer of the finish event may already have taken the guide off its parent.
    if (getParent()) removeFromParent();
}

}  // namespace ui::weaknovice
