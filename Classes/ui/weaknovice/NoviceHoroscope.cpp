/*
 * Leads the player from the menu to a star dragged onto a worn place, moving on when the game
 * reports something. A window opening, a change of the pool and a change of the bag each start the
 * next step. The steps inside windows read their window back through a weak handle and finish the
 * guide when it or the control they need is missing. The flags matter because the same event can
 * come several times, and the scale read when a window step starts is shared by the helpers that
 * place holes, arrows and rings.
 */
#include "ui/weaknovice/NoviceHoroscope.h"

#include "dal/Character.h"
#include "dal/Horoscope.h"
#include "dal/Novice.h"
#include "engine/AnimationCache.h"
#include "engine/Sprite.h"
#include "scene/Monitor.h"
#include "ui/Button.h"
#include "ui/horoscope/HoroscopeWindow.h"
#include "ui/horoscope/StarFortuneItem.h"
#include "ui/horoscope/StarFortuneLayer.h"
#include "ui/horoscope/StarFortuneWindow.h"
#include "ui/weaknovice/HighlightMask.h"
#include "ui/weaknovice/NoviceDrag.h"

namespace ui::weaknovice {

namespace {

using ui::horoscope::HoroscopeWindow;
using ui::horoscope::StarFortuneWindow;

// Used both as the index of the source button and as the stage the player must be at.
constexpr std::uint8_t kFirstStage = 0;
// Layer index where the star to drag is looked up; index 0 is the worn place it goes to.
constexpr std::uint8_t kDragFrom = ui::horoscope::StarFortuneLayer::kFirstBagPlace;

}  // namespace

NoviceHoroscope* NoviceHoroscope::create() { return engine::createAutoreleased<NoviceHoroscope>(); }

bool NoviceHoroscope::init() {
    if (!WeakNoviceBase::init()) return false;
    // Touches are enabled from the start, but onTouchBegan declines them until the closing text is
    // up.
    setTouchPriority(-128);
    setTouchEnabled(true);
    return true;
}

HoroscopeWindow* NoviceHoroscope::getHoroscopeWindow() const { return horoscopeWindow.get(); }

StarFortuneWindow* NoviceHoroscope::getStarFortuneWindow() const { return starFortuneWindow.get(); }

NoviceDrag* NoviceHoroscope::getDrag() const { return drag.get(); }

void NoviceHoroscope::show(engine::Node* node) {
    type = dal::WEAK_NOVICE_HOROSCOPE_OPEN;
    // A guide already recorded as done ends here, before the base shows it or an observer is
    // attached.
    if (dal::gNovice && dal::gNovice->checkWeakNovice(type)) {
        finish();
        return;
    }
    WeakNoviceBase::show(node);
    // The animations are loaded before the first step, because later calls ask for rings by short
    // name, such as around0.
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    for (const char* plist : {"effect/guide/around0.animate.plist", "effect/guide/around1.animate.plist",
                              "effect/guide/around2.animate.plist", "effect/guide/around3.animate.plist",
                              "effect/guide/arrow.animate.plist"})
        cache->addAnimationFile(plist);
    pointHoroscopeMenu();
    // Pointing at the menu can itself end the guide; without this return a finished guide would
    // start listening for windows.
    if (finished) return;
    scene::Monitor::getInstance()->windowEvent.attach(
        shared::bind_observer(&NoviceHoroscope::onWindowOpen, this, observer));
}

void NoviceHoroscope::pointHoroscopeMenu() {
    if (!pointMenuItem(scene::main::MainMenuLayer::ITEM_HOROSCOPE, engine::Point(0.5f, 2), engine::Point(0, 0), 90, true))
        return;
    writeBubble(screenCentre() + engine::Point(180, -100),
                {white("weaknovice_horoscope1_1"), white("weaknovice_horoscope1_2", true),
                 white("weaknovice_horoscope1_3", true)},
                DIRECTION_RIGHT_ABOVE);
}

// A star fortune window is taken from the argument. For another kind, the horoscope window is
// looked up in the monitor instead, so an unrelated window opening over it points at the star
// again, and one opening without it ends the guide.
void NoviceHoroscope::onWindowOpen(bool opened, ui::WindowsType kind, ui::BaseWindow* window) {
    if (!opened) return;
    if (kind == ui::WINDOW_STAR_FORTUNE) {
        starFortuneWindow.reset(dynamic_cast<StarFortuneWindow*>(window));
        // The step runs 0.05 s later and reads the handle again, since the window may have closed
        // by then.
        scheduleOnce(&NoviceHoroscope::pointBagStar, StepDelay);
        return;
    }
    horoscopeWindow.reset(
        dynamic_cast<HoroscopeWindow*>(scene::Monitor::getInstance()->getWindowByType(ui::WINDOW_HOROSCOPE)));
    if (horoscopeWindow) scheduleOnce(&NoviceHoroscope::pointStar, StepDelay);
    else finish();
}

void NoviceHoroscope::pointStar(float) {
    HoroscopeWindow* window = horoscopeWindow.get();
    ui::Button* source = window ? window->getSourceButton(kFirstStage) : nullptr;
    // The divination must be possible right now: first stage, nothing left in the pool and enough
    // gold. With 3999 gold the guide ends, with 4000 it goes on.
    const bool canDivine = dal::gHoroscope && dal::gHoroscope->stage == kFirstStage && dal::gHoroscope->pool.empty() &&
                           dal::gCharacter && dal::gCharacter->wallet.gold >= DivinationGold;
    if (!source || !canDivine) {
        finish();
        return;
    }
    lift();
    // Kept in the member because pointOnekeyPick and pointStarBagBtn place their marks with it and
    // do not read the scale again.
    scaleFactor = window->getScale();
    const float s = scaleFactor;
    const engine::Point at = worldOrigin(source);
    const engine::Size size = source->getContentSize();
    holeOn(source, at);
    // Centred over the button, above its top edge. For a corner at (100, 200), size 80 by 80 and
    // scale 0.5 the arrow is at (120, 270), 30 above the top at 240.
    placeArrow(engine::Point(at.x + size.width * s / 2, at.y + (size.height + 60) * s), 90);
    placeRing("around0", at + engine::Point(size.width * s / 2, size.height * s / 2), 0.65f * s);
    writeBubble(screenCentre() + engine::Point(180, -100),
                {white("weaknovice_horoscope2_1"), white("weaknovice_horoscope2_2", true),
                 red("weaknovice_horoscope2_3", true), white("weaknovice_horoscope2_4", false, 0),
                 red("weaknovice_horoscope2_5", false, 2), white("weaknovice_horoscope2_6")},
                DIRECTION_RIGHT_ABOVE);
    // The same window must not be listened to twice: pointOnekeyPick takes its second call as the
    // next step, so a doubled listener would skip the pick-up on a single pool change.
    if (listWindowId == window->uniqueId()) return;
    listWindowId = window->uniqueId();
    listWatch = std::make_unique<shared::AutoObserver>();
    dal::gHoroscope->poolUpdateEvent.attach(shared::bind_observer(&NoviceHoroscope::pointOnekeyPick, this, *listWatch));
}

void NoviceHoroscope::pointOnekeyPick() {
    if (finished) return;
    // The first pool update points at the pick-up button; later ones, such as that of the pick-up
    // itself, lead on to the star bag.
    if (pickPointed) {
        pointStarBagBtn();
        return;
    }
    pickPointed = true;
    HoroscopeWindow* window = horoscopeWindow.get();
    ui::ClickableNode* pick = window ? window->getPickupBtn() : nullptr;
    if (!pick || !window->checkCanPickup()) {
        finish();
        return;
    }
    const float s = scaleFactor;
    const engine::Point origin = worldOrigin(pick);
    const engine::Size size = pick->getContentSize();
    // The button's origin is treated as its centre, while holeOn wants the lower-left corner. An
    // origin of (300, 100) with size 120 by 40 at scale 1 gives (240, 80).
    const engine::Point at(origin.x - size.width * s / 2, origin.y - size.height * s / 2);
    holeOn(pick, at);
    placeArrow(engine::Point(at.x + size.width * s / 2, at.y + (size.height + 60) * s), 90);
    placeRing("around2", origin, 0.85f * s);
    writeBubble(screenCentre() + engine::Point(200, 0),
                {white("weaknovice_horoscope3_1"), white("weaknovice_horoscope3_2", true),
                 red("weaknovice_horoscope3_3", false, 0), white("weaknovice_horoscope3_4"),
                 white("weaknovice_horoscope3_5", true)},
                DIRECTION_RIGHT_ABOVE);
}

void NoviceHoroscope::pointStarBagBtn() {
    // Pool updates keep arriving after this step, so only the first one to get here moves the
    // marks.
    if (starBagPointed) return;
    starBagPointed = true;
    HoroscopeWindow* window = horoscopeWindow.get();
    ui::ClickableNode* starBag = window ? window->getButtonByTag(HoroscopeWindow::kStarBagTag) : nullptr;
    if (!starBag) {
        finish();
        return;
    }
    const float s = scaleFactor;
    const engine::Point at = worldOrigin(starBag);
    const engine::Size size = starBag->getContentSize();
    holeOn(starBag, at);
    placeArrow(engine::Point(at.x - (size.width - 50) * s, at.y + size.height * s / 2), 0);
    placeRing("around0", at + engine::Point(size.width * s / 2, size.height * s / 2), s);
    writeBubble(screenCentre() + engine::Point(-100, 30),
                {white("weaknovice_horoscope4_1"), red("weaknovice_horoscope4_2", true),
                 white("weaknovice_horoscope4_3", false, 0)},
                DIRECTION_LEFT_BELOW);
}

void NoviceHoroscope::pointBagStar(float) {
    StarFortuneWindow* window = starFortuneWindow.get();
    ui::horoscope::StarFortuneLayer* layer = window ? window->getLayer() : nullptr;
    engine::Node* worn = layer ? layer->getItemByIndex(0) : nullptr;
    engine::Node* carried = layer ? layer->getItemByIndex(kDragFrom) : nullptr;
    // Both places must exist and the bag must hold something, or there would be no star to drag.
    if (!worn || !carried || !dal::gHoroscope || dal::gHoroscope->bag.empty()) {
        finish();
        return;
    }
    lift();
    scaleFactor = window->getScale();
    const float s = scaleFactor;
    removeMask();
    removeRing();
    hideArrow();
    // This limits where the layer takes drops, so it has to be undone: onBagUpdate does so on
    // success and finish on the other ways out.
    layer->setGuide(true);
    const engine::Size slot = worn->getContentSize();
    // Both ends of the drag are slot centres plus a fixed, unscaled nudge, and both use the worn
    // slot's size. An 80 by 80 slot at scale 1 puts p0 at 68, 66 from its origin.
    const engine::Point p0 = worldOrigin(worn) + engine::Point(slot.width * s / 2 + 28, slot.height * s / 2 + 26);
    const engine::Point p10 = worldOrigin(carried) + engine::Point(slot.width * s / 2 + 20, slot.height * s / 2 + 30);
    newMask(700 * s, 200 * s, engine::Point(p0.x - 50 * s, p0.y - 80 * s), true);
    // The hand is made once and played again if the window reopens; the node tree holds it, the
    // handle only finds it.
    if (!drag) {
        NoviceDrag* hand = NoviceDrag::create();
        addChild(hand, 1);
        drag.reset(hand);
    }
    drag.get()->play(p10, p0);
    writeBubble(screenCentre() + engine::Point(-200, -100),
                {red("weaknovice_horoscope5_1"), white("weaknovice_horoscope5_2", false, 0),
                 white("weaknovice_horoscope5_3", true)},
                DIRECTION_LEFT_BELOW);
    if (bagAttached) return;
    bagAttached = true;
    dal::gHoroscope->bagUpdateEvent.attach(shared::bind_observer(&NoviceHoroscope::onBagUpdate, this, observer));
}

void NoviceHoroscope::onBagUpdate() {
    if (finished || finishOnTouch) return;
    const auto& bag = dal::gHoroscope->bag;
    // Only the first entry's key is examined: place 7 counts as worn, place 8 does not, and the
    // guide keeps waiting.
    if (bag.empty() || bag.begin()->first >= GuidedWornPlaces) return;
    setLayerGuide(false);
    // Stops further bag updates from rewriting the closing text and lets the next touch end the
    // guide.
    finishOnTouch = true;
    // Clearing the handle alone would leave the hand on screen.
    if (NoviceDrag* hand = drag.get()) hand->removeFromParent();
    drag.reset();
    removeMask();
    writeBubble(screenCentre() + engine::Point(-200, -100),
                {white("weaknovice_horoscope6_1"), white("weaknovice_horoscope6_2", true),
                 white("weaknovice_horoscope6_3", true), red("weaknovice_horoscope6_4", false, 0),
                 white("weaknovice_horoscope6_5")},
                DIRECTION_LEFT_ABOVE);
}

bool NoviceHoroscope::onTouchBegan(engine::Touch*, engine::TouchEvent*) {
    if (!finishOnTouch || !getParent()) return false;
    finish();
    return true;
}

void NoviceHoroscope::finish() {
    // Drops are freed before the base ends the guide. This does nothing if no star fortune window
    // was reached.
    setLayerGuide(false);
    WeakNoviceBase::finish();
}

// Relies on scaleFactor being set by the current window's step: a 120 by 40 control at 0.5 gets a
// 60 by 20 hole.
void NoviceHoroscope::holeOn(engine::Node* control, const engine::Point& at) {
    const engine::Size size = control->getContentSize();
    newMask(size.width * scaleFactor, size.height * scaleFactor, at, true);
}

void NoviceHoroscope::setLayerGuide(bool on) {
    StarFortuneWindow* window = starFortuneWindow.get();
    if (window && window->getLayer()) window->getLayer()->setGuide(on);
}

}  // namespace ui::weaknovice
