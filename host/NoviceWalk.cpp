/*
 * Plays the forced tutorial by sending real touches. The scheduler calls look, which follows the
 * current tutorial step, checks the end conditions and then lets act try one target finder after
 * another until one has something to touch. The finders send their touches through tap, or through
 * drag for the formation hand, and both log which handler claimed the touch. step_, the per-step
 * flags and the three timers are shared by all of this, and onStep resets most of them when the
 * step changes. finish stops the looks and hands the outcome to the caller.
 */
#include "NoviceWalk.h"

#include <cstdio>
#include <vector>

#include "SceneWalk.h"
#include "dal/Novice.h"
#include "engine/Director.h"
#include "engine/ColorLayer.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "entities/Enums.h"
#include "scene/map/NoviceMark.h"
#include "shared/Retainer.h"
#include "testing/NodeQueries.h"
#include "testing/TouchInput.h"
#include "ui/army/ArmyWindow.h"
#include "ui/army/FormationPanel.h"
#include "ui/army/formation/ArmyItem.h"
#include "ui/Scale9Button.h"
#include "ui/Button.h"
#include "ui/drama/DramaLayer.h"
#include "ui/novice/MaskLayer.h"
#include "ui/novice/NicknameLayer.h"
#include "ui/novice/NoviceSpellUpgrade.h"
#include "ui/quest/QuestDoneWindow.h"
#include "ui/upgrade/GiftWindow.h"
#include "ui/upgrade/LevelUpWindow.h"
#include "ui/weaknovice/ArmyGuideBase.h"
#include "ui/weaknovice/FunctionOpen.h"
#include "ui/weaknovice/HighlightMask.h"
#include "ui/weaknovice/NoviceDrag.h"
#include "ui/weaknovice/WeakNoviceBase.h"

namespace {

using engine::testing::TouchInput;

const engine::Point kStrayPoint(5, 5);

// Without a novice record the tutorial counts as done, so the walk ends by its normal condition
// instead of running into the time limit.
std::uint32_t noviceStep() { return dal::gNovice ? dal::gNovice->step : entities::FORCE_NOVICE_DONE; }


// The tutorial's own filters: the mask, a guide's highlight, a guide standing in for one.
bool isPointer(engine::TouchHandler* handler) {
    // The casts go from the handler interface to concrete classes, so a null handler or one of
    // another kind gives false.
    return dynamic_cast<ui::novice::MaskLayer*>(handler) || dynamic_cast<ui::weaknovice::HighlightMask*>(handler) ||
           dynamic_cast<ui::weaknovice::WeakNoviceBase*>(handler);
}

// The handlers a touch is offered to, held until its report is read: the touch may close what took it.
std::vector<shared::Retainer> holdHandlers() {
    std::vector<shared::Retainer> held;
    // Only handlers that are also engine objects can be retained; the others are left out of the
    // list.
    for (const engine::HandlerEntryInfo& entry : engine::Director::getInstance()->getTouchDispatcher()->handlers())
        if (auto* object = dynamic_cast<engine::Object*>(entry.handler)) held.emplace_back(object);
    return held;
}

// Who took the touch, and whether that was a pointer: the handler that swallowed it, else the last
// to claim it (the touch effects claim every touch and pass it on).
std::string claimOf(const engine::DispatchReport& report) {
    // Reading from the back finds the last claimer. If the touch effects claim first and the mask
    // claims after them, the mask is named.
    for (auto it = report.offers.rbegin(); it != report.offers.rend(); ++it) {
        const auto& offer = *it;
        if (!offer.claimed) continue;
        auto* object = dynamic_cast<engine::Object*>(offer.handler);
        const std::string name = object ? engine::testing::className(object) : std::string("a handler");
        // The wording depends on the handler's kind alone: a mask, highlight or guide gives
        // "swallowed by", anything else "passed to".
        return (isPointer(offer.handler) ? "swallowed by " : "passed to ") + name;
    }
    return "let through, no handler claimed it";
}

// Null means the mask is not shown, so callers need a single test before using it.
ui::novice::MaskLayer* shownMask() {
    ui::novice::MaskLayer* mask = ui::novice::MaskLayer::getInstance();
    return mask->isShown() ? mask : nullptr;
}

// A shown mask counts only while it swallows touches, whereas a highlight counts by being shown.
// look uses this both to hold back the end of the walk and to decide on the stray tap.
bool pointerShows() {
    ui::novice::MaskLayer* mask = shownMask();
    return (mask && mask->isSwallowing()) || SceneWalk::shown<ui::weaknovice::HighlightMask>();
}

// The strip's unit the drag hand presses on: the hand starts at its origin.
ui::army::formation::ArmyItem* unitAt(const ui::army::FormationPanel* panel, const engine::Point& press) {
    // The scan stops at the first missing item. A unit matches when its origin is less than one
    // unit from the press point: for a press at (120, 40), an origin at (120.3, 40.4) is 0.5 away
    // and matches.
    for (unsigned char index = 0; engine::Node* item = panel->getItemByIndex(index); ++index)
        if (engine::testing::worldOrigin(item).distance(press) < 1) return static_cast<ui::army::formation::ArmyItem*>(item);
    return nullptr;
}

}  // namespace

NoviceWalk* NoviceWalk::create() { return engine::autoreleased(new NoviceWalk()); }

void NoviceWalk::start(const std::string& screenshots, const Done& done) {
    screenshots_ = screenshots;
    done_ = done;
    engine::Director::getInstance()->getScheduler()->schedule(this, &NoviceWalk::look, kLookInterval, false);
    engine::log("demo: walking the new character's tutorial like a player");
}

// The end conditions are checked before the pause, so they still apply while the walk is waiting
// for the screen to answer a tap.
void NoviceWalk::look(float dt) {
    // waited_ runs since the last action or step change, inStep_ since the step change alone, and
    // pause_ counts down and may go below zero.
    waited_ += dt;
    inStep_ += dt;
    pause_ -= dt;
    const std::uint32_t step = noviceStep();
    // step_ starts at UINT32_MAX, so the first look enters onStep whatever step the character
    // stands at.
    if (step != step_) onStep(step);
    // The last step must have lasted over two seconds with no pointer up, or the walk would end
    // while a mask still swallows touches.
    if (step >= entities::FORCE_NOVICE_DONE && inStep_ > 2 && !pointerShows()) {
        picture();
        return finish("tutorial walked to its end");
    }
    // The second limit catches a step whose taps keep landing without moving it on: each one sets
    // waited_ back to zero, but inStep_ still grows past 120 seconds.
    if (waited_ > kStepLimitSeconds || inStep_ > kStepLimitSeconds * 2) {
        engine::log("demo: the tutorial walk waited %.0f s at step %u", static_cast<double>(inStep_),
                    static_cast<unsigned>(step));
        picture();
        return finish("the tutorial walk stopped short");
    }
    if (pause_ > 0) return;
    // This serves steps with nothing to touch; a tap or drag takes the picture itself beforehand.
    if (!pictured_ && (inStep_ > 1.5f)) picture();
    // A running dialogue only postpones the stray tap: strayTried_ stays false, so it can still
    // come later in the same step.
    if (!strayTried_ && pointerShows() && !ui::drama::DramaLayer::sharedDramaLayer()->isDialogueActive()) strayTap();
    if (act()) {
        waited_ = 0;
        pause_ = kTapPause;
    }
}

void NoviceWalk::onStep(std::uint32_t step) {
    // The first step has no predecessor, and UINT32_MAX + 1 would wrap to 0 and report skipped
    // steps. Going from 3 to 6 logs steps 4 to 5 as passed; going from 3 to 4 logs nothing.
    if (step_ != UINT32_MAX && step > step_ + 1)
        engine::log("demo: tutorial steps %u to %u passed between looks", static_cast<unsigned>(step_ + 1),
                    static_cast<unsigned>(step - 1));
    engine::log("demo: tutorial step %u", static_cast<unsigned>(step));
    step_ = step;
    // pause_ is left alone, so a tap that moved the tutorial on still gets its full pause.
    pictured_ = false;
    strayTried_ = false;
    waited_ = 0;
    inStep_ = 0;
}

// The order is a priority, and the first finder to return true ends the search, so one look acts
// on one target at most. A formation hand is therefore dragged before its guide's highlight could
// be tapped.
bool NoviceWalk::act() {
    return closeLevelNotice() || tapDrama() || name() || drawQuest() || tapCard() || drag() || tapUpgradeTip() ||
           tapHighlight() || tapRing() || tapMarkedMonster();
}

bool NoviceWalk::tapDrama() {
    ui::drama::DramaLayer* drama = ui::drama::DramaLayer::sharedDramaLayer();
    // The shared layer can exist outside the scene, hence the parent test. A paused drama returns
    // false so that the later finders get their turn.
    if (!drama->getParent() || !drama->isDialogueActive() || drama->isPaused()) return false;
    const engine::Label* text = drama->getTextLabel();
    tap(SceneWalk::screenCentre(), "drama " + std::to_string(drama->getDramaId()) + " line \"" + (text ? text->getText() : "") + "\"");
    return true;
}

bool NoviceWalk::name() {
    auto* layer = SceneWalk::shown<ui::novice::NicknameLayer>();
    if (!layer) return false;
    // Naming takes two actions: the first asks for a random name, and a later look finds the
    // proposal filled in and confirms it.
    if (layer->getProposedName().empty())
        tap(SceneWalk::centreOf(layer->getRandomButton()), "the nickname layer's random name");
    else
        tap(SceneWalk::centreOf(layer->getConfirmItem()), "the nickname layer's confirm with \"" + layer->getProposedName() + "\"");
    return true;
}

// The quest-done notice points at its own draw button.
bool NoviceWalk::drawQuest() {
    auto* window = SceneWalk::shown<ui::quest::QuestDoneWindow>();
    if (!window || !window->isTutorial() || !window->getDrawButton()) return false;
    tap(SceneWalk::centreOf(window->getDrawButton()), "the quest-done notice's draw button");
    return true;
}

// A level-up holds the tutorial until its notice, and the level's gift after it, are closed; the
// notice lies over a drama that goes on under it.
bool NoviceWalk::closeLevelNotice() {
    if (auto* level = SceneWalk::shown<ui::upgrade::LevelUpWindow>()) {
        tap(SceneWalk::centreOf(level->getButton()), "the level-up notice's button");
        return true;
    }
    auto* gift = SceneWalk::shown<ui::upgrade::GiftWindow>();
    if (!gift) return false;
    // The take button is used while it is visible, otherwise the next button.
    ui::Button* button = gift->getTakeButton()->isVisible() ? gift->getTakeButton() : gift->getNextButton();
    tap(SceneWalk::centreOf(button), "the level gift's button");
    return true;
}

bool NoviceWalk::tapCard() {
    auto* card = SceneWalk::shown<ui::weaknovice::FunctionOpen>();
    // One card gets one tap. While a tapped card is still on screen the other finders go on, and a
    // card with a new id is tapped afresh. A card still building returns true, which holds the
    // others back and restarts the wait.
    if (!card || card->uniqueId() == cardTapped_) return false;
    // the card takes no tap until it has built itself
    if (card->getFrames() <= ui::weaknovice::FunctionOpen::BuildFrame) return true;
    cardTapped_ = card->uniqueId();
    tap(SceneWalk::screenCentre(), "the function card of kind " + std::to_string(static_cast<int>(card->getKind())));
    return true;
}

// The formation guide's hand presses on a unit of the strip and lets go beside the hero, where the
// carried figure stands on a front slot: the walk drags that unit there.
bool NoviceWalk::drag() {
    auto* guide = SceneWalk::shown<ui::weaknovice::ArmyGuideBase>();
    ui::weaknovice::NoviceDrag* hand = guide ? guide->getDrag() : nullptr;
    ui::army::ArmyWindow* window = guide ? guide->getArmyWindow() : nullptr;
    ui::army::FormationPanel* panel = window ? window->formationPanel : nullptr;
    // Any missing link in the chain, or a hand that is not playing, leaves unit null and the drag
    // is not tried.
    ui::army::formation::ArmyItem* unit = hand && hand->isPlaying() && panel ? unitAt(panel, hand->getStart()) : nullptr;
    if (!unit) return false;
    const engine::Point from = SceneWalk::centreOf(unit->getBackground());
    // The drop point is read before the first touch, since the touches may take the hand away.
    const engine::Point drop = hand->getEnd();
    picture();
    const std::vector<shared::Retainer> held = holdHandlers();
    // The logged claim is that of the press; the move and release are not reported.
    const std::string claim = claimOf(TouchInput::touchDown(from));
    TouchInput::touchMove(drop);
    TouchInput::touchUp(drop);
    engine::log("demo: step %u: dragged the unit from (%.0f, %.0f) to (%.0f, %.0f) where the hand shows: %s",
                static_cast<unsigned>(step_), static_cast<double>(from.x), static_cast<double>(from.y),
                static_cast<double>(drop.x), static_cast<double>(drop.y), claim.c_str());
    return true;
}

// The skill-upgrade lesson lets through only a button-sized square round the tip's upgrade button's
// origin, with no highlight over the button itself: tap where that square meets the button.
bool NoviceWalk::tapUpgradeTip() {
    auto* lesson = SceneWalk::shown<ui::novice::NoviceSpellUpgrade>();
    engine::Node* button = lesson && !lesson->isPassingThrough() ? lesson->getTargetNode() : nullptr;
    if (!button) return false;
    // For a 120 by 60 button the tap lands at (30, 15) from its origin, inside both button and
    // opening. The centre at (60, 30) would fall on the opening's edge.
    const engine::Size size = button->getContentSize();
    tap(button->convertToWorldSpace(engine::Point(size.width / 4, size.height / 4)), "the skill tip's upgrade button");
    return true;
}

bool NoviceWalk::tapHighlight() {
    auto* mask = SceneWalk::shown<ui::weaknovice::HighlightMask>();
    engine::Node* hole = mask ? mask->getClearRect() : nullptr;
    // A clear rect without width is taken as no highlight.
    if (!hole || hole->getContentSize().width <= 0) return false;
    tap(SceneWalk::centreOf(hole), "the guide's highlight");
    return true;
}

bool NoviceWalk::tapRing() {
    ui::novice::MaskLayer* mask = shownMask();
    engine::Sprite* ring = mask && !mask->isBare() ? mask->getRing() : nullptr;
    if (!ring || !ring->getParent() || !engine::testing::isEffectivelyVisible(ring)) return false;
    // The ring's position is in its parent's coordinates, so the parent does the conversion.
    tap(ring->getParent()->convertToWorldSpace(ring->getPosition()), "the mask's ring (\"" + mask->getText() + "\")");
    return true;
}

bool NoviceWalk::tapMarkedMonster() {
    auto* mark = SceneWalk::shown<scene::map::NoviceMark>();
    // The mark is a child of the monster it points out, so the monster is reached through the
    // mark's parent.
    engine::Node* monster = mark ? mark->getParent() : nullptr;
    if (!monster || !monster->getParent()) return false;
    tap(monster->getParent()->convertToWorldSpace(monster->getPosition()), "the marked monster");
    return true;
}

// The picture comes first because the touch may change the screen. The handlers stay held until
// the claim has been turned into text.
void NoviceWalk::tap(const engine::Point& at, const std::string& what) {
    picture();
    const std::vector<shared::Retainer> held = holdHandlers();
    const std::string claim = claimOf(TouchInput::tap(at));
    engine::log("demo: step %u: tapped %s at (%.0f, %.0f): %s", static_cast<unsigned>(step_), what.c_str(),
                static_cast<double>(at.x), static_cast<double>(at.y), claim.c_str());
}

void NoviceWalk::strayTap() {
    strayTried_ = true;
    const std::vector<shared::Retainer> held = holdHandlers();
    engine::log("demo: step %u: a stray tap at the corner: %s", static_cast<unsigned>(step_),
                claimOf(TouchInput::tap(kStrayPoint)).c_str());
}

void NoviceWalk::picture() {
    if (pictured_ || screenshots_.empty()) return;
    // The flag is set before saving, so a failed write is logged once and not repeated at every
    // look.
    pictured_ = true;
    char file[64];
    std::snprintf(file, sizeof file, "/novice-step-%02u.png", static_cast<unsigned>(step_));
    if (!SceneWalk::saveScreen(screenshots_ + file)) engine::log("demo: the picture %s could not be written", file + 1);
}

void NoviceWalk::finish(const char* outcome) {
    engine::Director::getInstance()->getScheduler()->unschedule(this, &NoviceWalk::look);
    // An empty callback is allowed; the walk then simply stops.
    if (!done_) return;
    Done done = std::move(done_);  // called once
    done(outcome);
}
