/*
 * Walks the player through a story sweep by reacting to nodes that arrive on tipBoxNoviceEvent.
 * pointTarget counts those nodes in step and picks what to highlight, so the order in which they
 * arrive matters. Once a sweep is running, control passes to onSweep, which reads the sweep result
 * from dal::gStory and either points at the speed-up or shows the closing text. From there the
 * confirm box, watchBox and the sweep result event can each lead back to onSweep.
 */
#include "ui/weaknovice/NoviceStorySweep.h"

#include "dal/Character.h"
#include "dal/Novice.h"
#include "dal/Story.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "entities/StorySweepResultInfo.h"
#include "scene/Monitor.h"
#include "scene/SceneMgr.h"
#include "scene/main/MainMenuLayer.h"
#include "scene/main/QuestTrackPanel.h"
#include "ui/DiamondPrice.h"
#include "ui/Scale9Button.h"
#include "ui/TipBox.h"
#include "ui/story/StorySweepWindow.h"
#include "ui/weaknovice/HighlightMask.h"
#include "ui/weaknovice/WeakNoviceGuider.h"

namespace ui::weaknovice {

namespace {

constexpr int kConfirmZ = 2;
constexpr int kAboveBoxPriority = -10128;
constexpr int kWholeScreenPriority = -129;

// Null both when there is no story data and when no sweep is recorded, so callers need a single
// test for "nothing running".
const entities::StorySweepResultInfo* runningSweep() { return dal::gStory ? dal::gStory->sweepResult : nullptr; }

}  // namespace

NoviceStorySweep* NoviceStorySweep::create() { return engine::createAutoreleased<NoviceStorySweep>(); }

void NoviceStorySweep::show(engine::Node* node) {
    type = dal::WEAK_NOVICE_STORY_SWEEP;
    if (!dal::gNovice || dal::gNovice->checkWeakNovice(type)) {
        finish();
        return;
    }
    addGuideAnimations({"around1", "around2", "arrow"});
    scene::SceneMgr::closeAllBaseWindows();
    scene::SceneMgr::closeAllTipInfo();
    // Recorded before the tracker is looked up, so the guide counts as done even when the panel is
    // missing and it finishes at once.
    dal::gNovice->completeWeakNovice(type);
    auto* menu = dynamic_cast<scene::main::MainMenuLayer*>(node);
    engine::Node* tracker = menu ? menu->getQuestTrackPanel() : nullptr;
    if (!tracker) {
        finish();
        return;
    }
    const engine::Size size = tracker->getContentSize();
    // Half the size off the centre gives the lower left corner, from which the arrow is placed: a
    // 200 by 60 panel centred on (300, 400) has its corner at (200, 370), and the arrow goes to
    // (480, 400).
    const engine::Point at = worldCentre(tracker) - engine::Point(size.width / 2, size.height / 2);
    newMaskCentredOn(tracker, 1);
    placeArrow(engine::Point(at.x + size.width + 80, at.y + size.height / 2), 180);
    const engine::Point centre = screenCentre();
    writeBubble(engine::Point(centre.x - 400, centre.y - 100),
                {white("weaknovice_sweep1_1"), white("weaknovice_sweep1_2", true), white("weaknovice_sweep1_3", true),
                 red("weaknovice_sweep1_4", true), white("weaknovice_sweep1_5")},
                DIRECTION_RIGHT_BELOW);
    dal::gNovice->tipBoxNoviceEvent.attach(shared::bind_observer(&NoviceStorySweep::pointTarget, this, observer));
    node->addChild(this);
}

// Each accepted node moves the guide one step on. Lack of energy is checked on every node, so the
// guide also ends if energy drops below MinEnergy halfway through. After the confirm step, further
// nodes change nothing on screen until watchBox sets step back.
void NoviceStorySweep::pointTarget(engine::Node* node) {
    if (!node || !dal::gCharacter || dal::gCharacter->energy < MinEnergy) {
        finish();
        return;
    }
    switch (step) {
    case 0:
        pointSweep(node);
        break;
    case 1:
        // A sweep already running this early means the start button has nothing left to teach.
        if (runningSweep()) {
            finish();
            return;
        }
        pointStartSweep(node);
        break;
    case 2:
        if (runningSweep()) {
            // Set by hand and followed by a return, which skips the increment below: the next node
            // must be taken as the confirm button, at step 3 and not 4.
            step = ConfirmStep;
            // This branch can be reached by one route only while step is 2, but the flag still
            // keeps onSweep from being attached twice and run twice for one result.
            if (!sweepAttached && dal::gStory) {
                sweepAttached = true;
                dal::gStory->sweepResultEvent.attach(shared::bind_observer(&NoviceStorySweep::onSweep, this, observer));
            }
            onSweep();
            return;
        }
        pointStartSweep(node);
        break;
    case ConfirmStep:
        pointConfirm(node);
        break;
    default:
        break;
    }
    ++step;
}

void NoviceStorySweep::pointSweep(engine::Node* node) {
    // A node without a parent has no place on the screen, so there is nothing to point at.
    if (!node->getParent()) {
        finish();
        return;
    }
    lift();
    const engine::Point at = worldOrigin(node);
    const engine::Size size = node->getContentSize();
    newMaskOn(node, 1);
    placeArrow(engine::Point(at.x + size.width + 80, at.y + size.height / 2), 180);
    placeRing("around1", at + engine::Point(size.width / 2, size.height / 2), 1);
    const engine::Point centre = screenCentre();
    writeBubble(engine::Point(centre.x + 180, centre.y - 60),
                {white("weaknovice_sweep2_1"), white("weaknovice_sweep2_2", true), white("weaknovice_sweep2_3", true)},
                DIRECTION_RIGHT_ABOVE);
}

void NoviceStorySweep::pointStartSweep(engine::Node* node) {
    lift();
    const engine::Point at = worldCentre(node);
    newMaskCentredOn(node, 1);
    placeArrow(engine::Point(at.x + node->getContentSize().width / 2 + 80, at.y), 180);
    placeRing("around2", at, 0.8f);
    const engine::Point centre = screenCentre();
    writeBubble(engine::Point(centre.x - 180, centre.y + 60), {white("weaknovice_sweep3_1")}, DIRECTION_LEFT_ABOVE);
}

// The node is the button to press, while the box that holds it is found by tag in the running
// scene. The box is kept in a weak handle because watchBox has to notice when it goes.
void NoviceStorySweep::pointConfirm(engine::Node* node) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    auto* shown = running ? dynamic_cast<ui::TipBox*>(running->getChildByTag(ui::TipBox::kTag)) : nullptr;
    if (!shown) {
        finish();
        return;
    }
    lift();
    setZOrder(kConfirmZ);
    box.reset(shown);
    const engine::Point at = worldCentre(node);
    const engine::Size size = node->getContentSize();
    // The hole starts 8 further left than half the width: a 120 by 40 button centred on (400, 300)
    // gives a corner at (332, 280). The mask takes kAboveBoxPriority here, unlike the masks of the
    // earlier steps.
    newMask(size.width, size.height, at - engine::Point(size.width / 2 + 8, size.height / 2), true, 0,
            kAboveBoxPriority);
    placeArrow(engine::Point(at.x + size.width / 2 + 80, at.y), 180);
    placeRing("around1", at - engine::Point(2, 1), 1);
    // The bubble is emptied and hidden while the box is up; the confirm step has no text of its
    // own.
    if (guider) {
        guider->cleanLabel();
        guider->setVisible(false);
    }
    schedule(&NoviceStorySweep::watchBox);
}

// Polls until the box is destroyed or taken off its parent, then stops itself. If the speed-up
// button is disabled at that point, nothing is done here and the guide waits for sweepResultEvent
// to call onSweep. If the window is gone, onSweep looks it up again and ends the guide when there
// is none.
void NoviceStorySweep::watchBox(float) {
    const ui::TipBox* shown = box.get();
    if (shown && shown->getParent()) return;
    unschedule(&NoviceStorySweep::watchBox);
    // A confirmed finish greys the speed-up until the sweep result comes back.
    ui::story::StorySweepWindow* window = sweepWindow.get();
    if (!window || window->getAccelerateBtn()->isEnabled()) {
        step = ConfirmStep;
        onSweep();
    }
}

// Decides afresh on each call from the window and the sweep as they are now, so it may run
// repeatedly: at the first sight of a sweep, on each result event and after an unconfirmed box.
void NoviceStorySweep::onSweep() {
    auto* window = dynamic_cast<ui::story::StorySweepWindow*>(
        scene::Monitor::getInstance()->getWindowByType(ui::WINDOW_STORY_SWEEP));
    const entities::StorySweepResultInfo* sweep = runningSweep();
    if (!window || !sweep) {
        finish();
        return;
    }
    sweepWindow.reset(window);
    dal::gNovice->completeWeakNovice(type);
    // The speed-up is pointed at only while it can still be paid.
    const bool payable = hasDiamonds(ui::SweepWindowBase::finishPrice(ui::SweepWindowBase::secondsUntil(sweep->endTime)));
    if (sweep->isExpired() || !payable)
        pointFinish();
    else
        pointAccelerate(window);
}

void NoviceStorySweep::pointAccelerate(ui::story::StorySweepWindow* window) {
    lift();
    const float f = window->getScale();
    engine::Node* button = window->getAccelerateBtn();
    const engine::Size size = button->getContentSize();
    const engine::Point at = worldCentre(button);
    // Content size is unscaled, hence the factor f. A 100 by 40 button centred on (300, 200) at
    // scale 0.8 has its corner at (260, 184), and the arrow stands at (300, 276).
    const engine::Point corner = at - engine::Point(size.width * f / 2, size.height * f / 2);
    newMaskCentredOn(button, f);
    placeArrow(engine::Point(corner.x + f * size.width / 2, corner.y + f * size.height + 60), 90);
    placeRing("around1", at, f);
    const engine::Point centre = screenCentre();
    writeBubble(engine::Point(centre.x - 180, centre.y + 60),
                {white("weaknovice_sweep4_1"), white("weaknovice_sweep4_2", true), white("weaknovice_sweep4_3", true),
                 red("weaknovice_sweep4_4"), white("weaknovice_sweep4_5"), yellow("weaknovice_sweep4_6"),
                 yellow("weaknovice_sweep4_7", true)},
                DIRECTION_LEFT_ABOVE);
    // Attached last so that it lands on the mask just made for this button.
    mask->touchEvent.attach(shared::bind_observer(&NoviceStorySweep::onAccelerate, this, observer));
}

// While the sweep still runs, a touch on the button needs no action here, since the confirm button
// comes in through pointTarget. If the time ran out in the meantime, there is nothing to speed up
// and the closing text is shown.
void NoviceStorySweep::onAccelerate(bool inside) {
    if (!inside) return;
    const entities::StorySweepResultInfo* sweep = runningSweep();
    if (!sweep || sweep->isExpired()) pointFinish();
}

void NoviceStorySweep::pointFinish() {
    lift();
    const engine::Size screen = screenSize();
    // Covers the whole screen, so that a touch anywhere reaches onClick, which ignores whether it
    // was inside.
    newMask(screen.width, screen.height, engine::Point(0, 0), false, 0, kWholeScreenPriority);
    hideArrow();
    removeRing();
    const engine::Point centre = screenCentre();
    writeBubble(engine::Point(centre.x + 280, centre.y + 140),
                {white("weaknovice_sweep5_1"), white("weaknovice_sweep5_2", true)}, DIRECTION_RIGHT_ABOVE);
    mask->touchEvent.attach(shared::bind_observer(&NoviceStorySweep::onClick, this, observer));
}

void NoviceStorySweep::onClick(bool) {
    // Nothing of this object is used after finish(); the call that follows is static.
    finish();
    scene::SceneMgr::closeAllBaseWindows();
}

}  // namespace ui::weaknovice
