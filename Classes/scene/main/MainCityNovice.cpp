/*
 * Leads a new player through the city steps of the forced tutorial, up to step 21. Entering masks
 * the city and disables the menu, then schedules a delayed check. Each check passes the gate, may
 * set the step back when its quest is unfinished, and lets act choose the drama, guide or card.
 * Step events and a finished guide come back to the same check, so the gate's record of the
 * running step is what stops a guide from being opened twice.
 */
#include "scene/main/MainCityNovice.h"

#include "dal/Character.h"
#include "dal/Novice.h"
#include "dal/Quest.h"
#include "engine/Log.h"
#include "entities/QuestInfo.h"
#include "scene/main/CityBuilding.h"
#include "scene/main/MainCityLayer.h"
#include "scene/main/MainMenuLayer.h"
#include "ui/drama/DramaLayer.h"
#include "ui/novice/MaskLayer.h"
#include "ui/novice/NoviceStoryFight.h"
#include "ui/weaknovice/BuildingOpenArmy.h"
#include "ui/weaknovice/BuildingOpenCouncil.h"
#include "ui/weaknovice/FunctionOpen.h"

namespace scene::main {

namespace {

constexpr std::uint32_t kLastCityStep = 21;
constexpr std::uint32_t kArmyCardStep = 18;
constexpr std::uint32_t kStoryFightStep = 19;
constexpr std::uint32_t kStoryFightQuest = 1006;
constexpr std::uint16_t kSpellCardLevel = 7;
constexpr entities::BuildingType kBarrack{1};
const engine::Point kBarrackRingOffset{238, 90};
const engine::Point kBarrackArrowOffset{50, 0};

struct QuestStep {
    std::uint32_t step;
    std::uint32_t quest;
};
// Steps that rest on a quest. Step 15 with quest 1004 still open is set back to 14, whose guide
// then shows again.
constexpr QuestStep kQuestSteps[] = {{15, 1004}, {17, 1005}, {20, 1006}};

// Without novice data the tutorial counts as done.
std::uint32_t currentStep() { return dal::gNovice ? dal::gNovice->step : entities::FORCE_NOVICE_DONE; }

std::uint16_t level() { return dal::gCharacter ? dal::gCharacter->selfInfo.level : 0; }

const entities::QuestInfo* listed(std::uint32_t quest) { return dal::gQuest ? dal::gQuest->findQuestById(quest) : nullptr; }

ui::novice::MaskLayer* mask() { return ui::novice::MaskLayer::getInstance(); }

}  // namespace

MainCityNovice* MainCityNovice::create(MainCityLayer* city, MainMenuLayer* menu) {
    return engine::createAutoreleased<MainCityNovice>(city, menu);
}

bool MainCityNovice::init(MainCityLayer* city, MainMenuLayer* menu) {
    if (!engine::Node::init()) return false;
    city_ = city;
    menu_ = menu;
    return true;
}

void MainCityNovice::onEnter() {
    engine::Node::onEnter();
    mask()->showMask(city_);
    if (menu_) menu_->setMenuEnable(false);
    scheduleOnce(&MainCityNovice::scheduledCheck, kCheckDelay);
    // Past step 21 nothing here reacts to step events, so no observer is attached; the delayed
    // check above is scheduled either way.
    if (!dal::gNovice || currentStep() > kLastCityStep) return;
    dal::gNovice->stepEvent.attach(shared::bind_observer(&MainCityNovice::onStepUpdate, this, observer_));
    // Runs after the observer is attached, so a step event raised by these calls reaches
    // onStepUpdate.
    catchUpStoryFight();
    dal::gNovice->checkNoviceTaskComplete();
}

void MainCityNovice::onExit() {
    // Undoes the hold from pointBarrackUpgrade, which would otherwise leave the city undraggable
    // once this node is gone.
    if (city_) city_->setEnableMove(true);
    engine::Node::onExit();
}

void MainCityNovice::catchUpStoryFight() {
    if (currentStep() != kStoryFightStep) return;
    const entities::QuestInfo* quest = listed(kStoryFightQuest);
    // A quest that is not listed or has not reached its target leaves step 19 to its normal guide.
    if (!quest || !quest->reachedTarget()) return;
    dal::gNovice->checkComplete(true);
    dal::gNovice->waitingQuestUpdate = true;
}

void MainCityNovice::scheduledCheck(float) { checkNovice(); }

void MainCityNovice::checkNovice() {
    // When the gate has to wait it is given this observer, and the check ends before the step is
    // read or changed.
    if (gate_.waits(shared::bind_observer(&MainCityNovice::onStepUpdate, this, observer_))) return;
    const std::uint32_t step = realign(currentStep());
    if (gate_.running(step)) {
        engine::log("MainCityNovice: step %u already runs", static_cast<unsigned>(step));
        return;
    }
    act(step);
}

std::uint32_t MainCityNovice::realign(std::uint32_t step) {
    for (const QuestStep& entry : kQuestSteps) {
        if (entry.step != step) continue;
        const entities::QuestInfo* quest = listed(entry.quest);
        // An unlisted quest counts as no obstacle: only one that is listed and short of its target
        // moves the step back.
        if (!quest || quest->reachedTarget()) break;
        dal::gNovice->step = step - 1;
        engine::log("MainCityNovice: quest %u unfinished, back to step %u", static_cast<unsigned>(entry.quest),
                    static_cast<unsigned>(step - 1));
        return step - 1;
    }
    return step;
}

void MainCityNovice::act(std::uint32_t step) {
    switch (step) {
    case 13: {
        ui::drama::DramaLayer* drama = ui::drama::DramaLayer::sharedDramaLayer();
        if (drama->checkAndPlayDrama()) {
            drama->lineCallback = shared::bind_observer(&MainCityNovice::onDramaCallback, this, observer_);
            // The gate is told only when a drama really plays; otherwise step 13 stays open for a
            // later check.
            gate_.started(step, nullptr, true);
        }
        break;
    }
    case 14:
        // Steps 14 and 16 reset the mask but leave the menu disabled, while 18, 19 and 21 enable
        // it as well.
        release(false);
        showGuide(step, ui::weaknovice::BuildingOpenCouncil::create());
        break;
    case 16:
        release(false);
        showGuide(step, ui::weaknovice::BuildingOpenArmy::create());
        break;
    case 18:
        release(true);
        showCard(step, ui::weaknovice::FUNCTION_OPEN_ARMY);
        break;
    case 19:
        release(true);
        showGuide(step, ui::novice::NoviceStoryFight::create());
        break;
    case 21:
        // Below the card's level a bare mask would leave no way to the next level.
        release(true);
        if (level() >= kSpellCardLevel) showCard(step, ui::weaknovice::FUNCTION_OPEN_SPELL);
        break;
    default: break;
    }
}

void MainCityNovice::release(bool enableMenu) {
    if (enableMenu && menu_) menu_->setMenuEnable(true);
    mask()->resetMask();
}

void MainCityNovice::showGuide(std::uint32_t step, ui::weaknovice::WeakNoviceBase* guide) {
    // Gate and finish handler are set before show, so a guide that ends at once is still noticed.
    gate_.started(step, guide);
    guide->finishEvent.attach(shared::bind_observer(&MainCityNovice::onGuideFinished, this, observer_));
    guide->show(this);
}

void MainCityNovice::onGuideFinished() {
    // A guide that ended without its step is shown again; the next frame, once it has gone.
    scheduleOnce(&MainCityNovice::scheduledCheck, 0);
}

void MainCityNovice::showCard(std::uint32_t step, ui::weaknovice::FunctionOpenType kind) {
    ui::weaknovice::FunctionOpen* card = ui::weaknovice::FunctionOpen::create(kind);
    gate_.started(step, card);
    // The army card's finish leads on; the spell card goes on to its lesson by itself.
    if (kind == ui::weaknovice::FUNCTION_OPEN_ARMY)
        card->finishEvent.attach(shared::bind_observer(&MainCityNovice::onNextNovice, this, observer_));
    card->show(menu_);
}

void MainCityNovice::pointBarrackUpgrade() {
    CityBuilding* barrack = city_ ? city_->getBuildingByType(kBarrack) : nullptr;
    if (!barrack) {
        engine::log("MainCityNovice: no barrack to point at");
        return;
    }
    city_->setEnableMove(false);
    // The ring sits at the barrack's origin plus (238, 90) and the arrow 50 further right, at
    // (288, 90). These are fixed world points, so dragging is switched off first; a moving map
    // would slide the barrack out from under the ring.
    const engine::Point ring = barrack->convertToWorldSpace(engine::Point()) + kBarrackRingOffset;
    mask()->show(barrack, "novice_click_army", 1, ui::novice::CIRCLE_EFFECT_1, ring, ring + kBarrackArrowOffset, true,
                 false, this);
}

void MainCityNovice::onNextNovice() {
    // A card whose flag was set ends at once: checking the same step again would show it again.
    if (currentStep() != kArmyCardStep) checkNovice();
}

void MainCityNovice::onDramaCallback(signed char) {}

}  // namespace scene::main
