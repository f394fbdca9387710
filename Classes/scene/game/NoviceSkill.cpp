/*
 * Leads the player through a tutorial lesson while the battle is paused. init pauses the battle,
 * and shortly after onEnter checkNovice picks a lesson by the tutorial step: a spell button under
 * the mask, a drama followed by the gained skill, or the card that introduces auto-fight. The
 * lessons hand over to each other through callbacks bound with observer_. They lead either to
 * onClick, after the player has pressed, or to otherStep when there is nothing to teach, and both
 * resume the battle.
 */
#include "scene/game/NoviceSkill.h"

#include "dal/Game.h"
#include "dal/Map.h"
#include "dal/Novice.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "entities/StoryMapInfo.h"
#include "scene/game/SpellGrid.h"
#include "scene/game/UIMenuLayer.h"
#include "ui/drama/DramaLayer.h"
#include "ui/novice/GainSkill.h"
#include "ui/novice/MaskLayer.h"
#include "ui/weaknovice/FunctionOpen.h"

namespace scene::game {

namespace {

// The story whose battle introduces the auto-fight button.
constexpr std::uint16_t kAutoFightStory = 201;
constexpr signed char kDramaEnd = -1;

dal::Game* battle() { return dal::gGame; }

bool autoFightLearned() {
    return dal::gNovice && dal::gNovice->checkWeakNovice(dal::WEAK_NOVICE_STORY_OPEN);
}

bool onAutoFightStory() {
    if (!dal::gMap || !dal::gMap->mapInfo) return false;
    const entities::StoryMapInfo* story = dal::gMap->mapInfo->toStory();
    return story && story->storyId == kAutoFightStory;
}

void pointAt(const engine::Point& p, const char* text) {
    ui::novice::MaskLayer::getInstance()->show(nullptr, text, 0, ui::novice::CIRCLE_EFFECT_4, p,
                                               engine::Point(p.x, NoviceSkill::kArrowY), true, false);
}

}  // namespace

NoviceSkill* NoviceSkill::create(UIMenuLayer& bar) { return engine::createAutoreleased<NoviceSkill>(bar); }

bool NoviceSkill::init(UIMenuLayer& bar) {
    if (!engine::Node::init()) return false;
    bar_ = &bar;
    // From here on the battle stands still, so a new branch in this class must also lead to
    // onClick or otherStep.
    if (dal::Game* game = battle()) game->pause();
    return true;
}

void NoviceSkill::onEnter() {
    engine::Node::onEnter();
    // Until auto-fight is learned the button stays hidden; noviceAutoFightEnd shows it once the
    // lesson has been given.
    if (!autoFightLearned() && bar_->getAutoButton()) bar_->getAutoButton()->setVisible(false);
    scheduleOnce(&NoviceSkill::scheduledCheck, kCheckDelay);
}

void NoviceSkill::scheduledCheck(float) { checkNovice(); }

void NoviceSkill::checkNovice() {
    // Without tutorial data the step counts as done, which leads straight to otherStep.
    const std::uint32_t step = dal::gNovice ? dal::gNovice->step : entities::FORCE_NOVICE_DONE;
    // A lesson whose button is missing returns false and falls through to otherStep, so the battle
    // does not stay paused.
    if ((step == 1 && spellLesson(0)) || (step == 11 && spellLesson(1))) return;
    if (step == 4) {
        ui::drama::DramaLayer* drama = ui::drama::DramaLayer::sharedDramaLayer();
        if (drama->checkAndPlayDrama()) {
            // The return leaves the battle paused; onDramaCallback takes over when the drama
            // reports its end.
            drama->lineCallback = shared::bind_observer(&NoviceSkill::onDramaCallback, this, observer_);
            return;
        }
    }
    otherStep();
}

bool NoviceSkill::spellLesson(std::size_t index) {
    SpellGrid* button = bar_->findSpellByIndex(index);
    if (!button) return false;
    // The button may still be hidden, and the mask is about to point at it.
    button->setVisible(true);
    pointAt(button->convertToWorldSpace(engine::Point()), "novice_use_skill");
    ui::novice::MaskLayer::getInstance()->addCallback(shared::bind_observer(&NoviceSkill::onClick, this, observer_));
    return true;
}

void NoviceSkill::onDramaCallback(signed char code) {
    // Other codes from the drama are ignored and the battle stays paused meanwhile.
    if (code != kDramaEnd) return;
    // Without spell button 1 there is nothing to teach: the battle goes on as at other steps.
    SpellGrid* button = bar_->findSpellByIndex(1);
    if (!button) {
        otherStep();
        return;
    }
    const engine::Point p = button->convertToWorldSpace(engine::Point());
    ui::novice::GainSkill::create(p, shared::bind_observer(&NoviceSkill::onGainSkill, this, observer_))->show();
}

void NoviceSkill::onGainSkill() {
    // The button is looked up afresh, and if it is gone the battle simply goes on.
    if (!spellLesson(1)) otherStep();
}

void NoviceSkill::onClick() {
    if (dal::Game* game = battle()) game->resume();
    ui::novice::MaskLayer::getInstance()->resetMask();
}

void NoviceSkill::otherStep() {
    if (onAutoFightStory() && !autoFightLearned()) {
        noviceAutoFight();
    } else if (dal::Game* game = battle()) {
        game->resume();
    }
}

void NoviceSkill::noviceAutoFight() {
    ui::weaknovice::FunctionOpen* card = ui::weaknovice::FunctionOpen::create(ui::weaknovice::FUNCTION_OPEN_AUTO_FIGHT);
    // The id is kept instead of a pointer, because the card may be gone when noviceAutoFightEnd
    // looks for it.
    cardId_ = card->uniqueId();
    card->finishEvent.attach(shared::bind_observer(&NoviceSkill::noviceAutoFightEnd, this, observer_));
    engine::Director::getInstance()->getRunningScene()->addChild(card);
    card->targetPoint = autoButtonPoint();
    card->show(nullptr);
}

engine::Point NoviceSkill::autoButtonPoint() const {
    engine::Sprite* autoButton = bar_->getAutoButton();
    // The button's position is relative to the bar, so the bar does the conversion; without a
    // button the point is (0, 0).
    return autoButton ? bar_->convertToWorldSpace(autoButton->getPosition()) : engine::Point();
}

void NoviceSkill::noviceAutoFightEnd() {
    engine::Sprite* autoButton = bar_->getAutoButton();
    if (!autoButton) {
        // With no button to press, this acts as if it had been pressed, which resumes the battle.
        onClick();
        return;
    }
    autoButton->setVisible(true);
    // Computed again here, and handed to the card if it still lives, so the icon and the mask aim
    // at the same spot.
    const engine::Point p = autoButtonPoint();
    if (auto* card = dynamic_cast<ui::weaknovice::FunctionOpen*>(engine::Object::liveObjectById(cardId_)))
        card->targetPoint = p;
    ui::novice::MaskLayer::getInstance()->show(nullptr, "", 0, ui::novice::CIRCLE_EFFECT_1, p,
                                               engine::Point(p.x, kArrowY), true, false);
    ui::novice::MaskLayer::getInstance()->addCallback(shared::bind_observer(&NoviceSkill::onClick, this, observer_));
}

}  // namespace scene::game
