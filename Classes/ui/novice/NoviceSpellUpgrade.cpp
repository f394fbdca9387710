/*
 * Walks the player through a spell upgrade by moving a mask, arrow, ring and bubble from one
 * target to the next. Each stage is set off by an event or short timer that the stage before
 * arranged: the spell window opens, its tip hands over a button, the spell data updates, the close
 * button is clicked. The passThrough flag and the target handle decide which touches the layer
 * claims on the way. A menu item, window or button that is gone when a stage comes to point at it
 * ends the guide through finish.
 */
#include "ui/novice/NoviceSpellUpgrade.h"

#include "dal/Novice.h"
#include "dal/Spell.h"
#include "engine/AnimationCache.h"
#include "engine/Log.h"
#include "engine/MenuItemSprite.h"
#include "engine/Touch.h"
#include "scene/Monitor.h"
#include "scene/main/MainMenuLayer.h"
#include "ui/Button.h"
#include "ui/spell/SpellTabsWindow.h"
#include "ui/weaknovice/HighlightMask.h"
#include "ui/weaknovice/WeakNoviceGuider.h"

namespace ui::novice {

namespace {
constexpr auto kStep = static_cast<entities::ForceNoviceType>(21);
// Serves both as the key looked up in nextSkills and as the grid whose position is pointed at, so
// both uses must mean the same slot.
constexpr std::uint16_t kFirstGrid = 0;
}  // namespace

using weaknovice::white;
using weaknovice::yellow;

NoviceSpellUpgrade* NoviceSpellUpgrade::create() { return engine::createAutoreleased<NoviceSpellUpgrade>(); }

bool NoviceSpellUpgrade::init() {
    if (!WeakNoviceBase::init()) return false;
    setTouchPriority(FilterPriority);
    setTouchEnabled(true);
    return true;
}

void NoviceSpellUpgrade::show(engine::Node* node) {
    WeakNoviceBase::show(node);
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    for (const char* plist : {"effect/guide/around0.animate.plist", "effect/guide/around2.animate.plist",
                              "effect/guide/around3.animate.plist", "effect/guide/arrow.animate.plist"})
        cache->addAnimationFile(plist);
    pointMenu();
    // pointMenu finishes the guide when there is no spell button; subscribing after that could let
    // a later window start the pointing again.
    if (finished) return;
    scene::Monitor::getInstance()->windowEvent.attach(
        shared::bind_observer(&NoviceSpellUpgrade::onWindowOpen, this, observer));
}

void NoviceSpellUpgrade::pointMenu() {
    scene::main::MainMenuLayer* menu = cityMenu();
    engine::Node* spell = menu ? menu->getItem(scene::main::MainMenuLayer::ITEM_SPELL) : nullptr;
    if (!spell) {
        finish();
        return;
    }
    // The bar is unfolded and the button shown before its origin is read, because mask, arrow and
    // ring are all placed from that one reading.
    menu->setToolBarState(scene::main::ARROW_STATE_UNFOLDED, false);
    spell->setVisible(true);
    const engine::Point at = worldOrigin(spell);
    const engine::Size size = spell->getContentSize();
    newMask(size.width, size.height, at, true);
    // The arrow sits one button height above the top edge: for an 80x80 button at (100, 20) it
    // goes to (140, 180), and the ring to the centre (140, 60).
    placeArrow(engine::Point(at.x + size.width / 2, at.y + 2 * size.height), 90);
    placeRing("around0", at + engine::Point(size.width / 2, size.height / 2), 0.7f);
    writeBubble(screenCentre() + engine::Point(-100, -100),
                {white("novice_spell1_1"), white("novice_spell1_2", true), white("novice_spell1_3"),
                 white("novice_spell1_4", true)},
                weaknovice::DIRECTION_LEFT_ABOVE);
}

// The cast gives null for other kinds of window, so the handle is cleared by them too. Anything
// but a spell window opening, including a close event, ends the guide.
void NoviceSpellUpgrade::onWindowOpen(bool opened, ui::WindowsType, ui::BaseWindow* window) {
    auto* spell = dynamic_cast<ui::spell::SpellTabsWindow*>(window);
    spellWindow.reset(spell);
    if (opened && spell) scheduleOnce(&NoviceSpellUpgrade::pointSpellItem, ItemDelay);
    else finish();
}

void NoviceSpellUpgrade::pointSpellItem(float) {
    ui::spell::SpellTabsWindow* window = spellWindow.get();
    // This runs ItemDelay after the window event, so the window is fetched again through the weak
    // handle. Without a nextSkills entry for the first grid there is nothing to point at.
    if (!window || !dal::gSpell || !dal::gSpell->nextSkills.count(kFirstGrid)) {
        finish();
        return;
    }
    lift();
    const engine::Point g = window->convertToWorldSpace(window->getGredPosition(kFirstGrid));
    removeMask();
    removeRing();
    placeRing("around3", g, 0.7f);
    placeArrow(engine::Point(g.x + 100, g.y), 180);
    newMask(60, 60, engine::Point(g.x - 33, g.y - 33), false);
    writeBubble(engine::Point(screenSize().width / 2 - 100, 200), {white("novice_spell2_1")},
                weaknovice::DIRECTION_LEFT_BELOW);
    // The spell window can open more than once during the guide; the flag keeps one tip from
    // calling noviceTip twice.
    if (!dal::gNovice || tipAttached) return;
    tipAttached = true;
    dal::gNovice->guideTargetFlag = true;
    dal::gNovice->tipNoviceEvent.attach(shared::bind_observer(&NoviceSpellUpgrade::noviceTip, this, observer));
}

void NoviceSpellUpgrade::noviceTip(engine::Node* button) {
    target.reset(button);
    if (!button) return;
    // Every touch waits while the tip settles.
    newMask(0, 0, engine::Point(), false);
    scheduleOnce(&NoviceSpellUpgrade::delayNoviceTip, TipDelay);
}

void NoviceSpellUpgrade::delayNoviceTip(float) {
    engine::Node* button = target.get();
    // The button may vanish during TipDelay: the handle covers a destroyed one, the parent check
    // one that is alive but detached.
    if (!button || !button->getParent()) {
        finish();
        return;
    }
    lift();
    // From here onTouchBegan filters touches and pointClose accepts an update.
    passThrough = false;
    const engine::Size size = button->getContentSize();
    // The button's origin is treated as its centre, as in onTouchBegan. With a 120x40 button at
    // (400, 300), p is (340, 280), the arrow goes to (520, 300) and the ring back to (400, 300).
    const engine::Point p = worldOrigin(button) - engine::Point(size.width / 2, size.height / 2);
    newMask(340, 400, engine::Point(p.x - 70, p.y - 10), false, 0, TipMaskPriority);
    placeArrow(engine::Point(p.x + 60 + size.width, p.y + size.height / 2), 180);
    placeRing("around2", p + engine::Point(size.width / 2, size.height / 2), 0.8f * scaleFactor);
    if (guider) {
        guider->cleanLabel();
        guider->setVisible(false);
    }
    holdQueue();
    if (!dal::gSpell || updateAttached) return;
    updateAttached = true;
    dal::gSpell->spellUpdateEvent.attach(shared::bind_observer(&NoviceSpellUpgrade::pointClose, this, observer));
}

void NoviceSpellUpgrade::pointClose() {
    // Only the update that answers the pointed upgrade.
    if (passThrough) return;
    // Stops the touch filter, so the close button can be reached, and makes later spell updates
    // return at the check above.
    passThrough = true;
    target.reset();
    // The step is reported complete at the upgrade, before the closing click; finish makes the
    // same call.
    if (dal::gNovice) dal::gNovice->completeCurrentStep(kStep, true, false);
    removeRing();
    removeMask();
    ui::spell::SpellTabsWindow* window = spellWindow.get();
    ui::Button* close = window ? window->getCloseButton() : nullptr;
    if (!close) {
        finish();
        return;
    }
    // Content sizes ignore the window's scale, so offsets and sizes are multiplied by it: a 50x50
    // button at scale 0.8 gets a 40x40 mask with the ring 20 in from each edge.
    scaleFactor = window->getScale();
    const float k = scaleFactor;
    const engine::Point o = worldOrigin(close);
    const engine::Size size = close->getContentSize();
    newMask(size.width * k, size.height * k, o, false)
        ->touchEvent.attach(shared::bind_observer(&NoviceSpellUpgrade::onClick, this, observer));
    placeArrow(engine::Point(screenCentre().x + 330 * k, o.y + size.height / 2 * k), 0);
    spellWindow.reset();
    placeRing("around0", o + engine::Point(size.width / 2 * k, size.height / 2 * k), 0.7f * k);
    writeBubble(screenCentre() + engine::Point(200, 0),
                {white("novice_spell3_1"), yellow("novice_spell3_2", true), white("novice_spell3_3", false, 0),
                 white("novice_spell3_4", true)},
                weaknovice::DIRECTION_RIGHT_ABOVE);
}

void NoviceSpellUpgrade::onClick(bool inside) {
    if (inside) finish();
}

bool NoviceSpellUpgrade::onTouchBegan(engine::Touch* touch, engine::TouchEvent*) {
    engine::Node* button = target.get();
    if (passThrough || !button) return false;
    const engine::Size size = button->getContentSize();
    // The rectangle is centred on the node's zero point: a 120x40 button lets (50, 10) through,
    // while (70, 0) is claimed by returning true.
    const bool through = engine::Rect(-size.width / 2, -size.height / 2, size.width, size.height)
                             .containsPoint(button->convertToNodeSpace(touch->getLocation()));
    engine::log(">>>>>%s", through ? "true" : "false");
    return !through;
}

void NoviceSpellUpgrade::finish() {
    // Window events, timers and the closing click can all lead here, so a call after the end must
    // not complete the step again.
    if (finished) return;
    removeMask();
    if (dal::gNovice) dal::gNovice->completeCurrentStep(kStep, true, false);
    WeakNoviceBase::finish();
}

}  // namespace ui::novice
