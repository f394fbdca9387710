/*
 * Drives the forced tutorial on a campaign map, turning the current step number into actions on
 * the stage, menu, mask and dialogue. Entering the stage schedules a first check, subscribes to
 * step changes and settles battles that are already won. A check asks gate_ whether it must wait
 * or the step already runs, and only then lets act perform the step. The stage is held through an
 * observer and can be gone, so code that needs it asks liveStage first.
 */
#include "scene/map/CampaignNovice.h"

#include "GameUtils.h"
#include "dal/Character.h"
#include "dal/Map.h"
#include "dal/Novice.h"
#include "dal/Quest.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/MenuItemSprite.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "entities/ItemTpl.h"
#include "entities/QuestInfo.h"
#include "entities/TemplateLoader.h"
#include "scene/SceneMgr.h"
#include "scene/main/MainMenuLayer.h"
#include "scene/map/Monster.h"
#include "scene/map/NoviceMark.h"
#include "scene/map/Player.h"
#include "scene/map/Prop.h"
#include "scene/map/Stage.h"
#include "ui/TextCut.h"
#include "ui/TipText.h"
#include "ui/drama/DramaLayer.h"
#include "ui/itemeffect/ItemEffectLayer.h"
#include "ui/novice/MaskLayer.h"
#include "ui/novice/NicknameLayer.h"

namespace scene::map {

namespace {

constexpr std::uint32_t kLastLockedMenuStep = 9;
const engine::Point kGatePoint(723, 785);
constexpr float kGateDistance = 300;
const engine::Point kRiverWalk(1200, 550);
const engine::Point kRiverView(1342, 550);
const engine::Point kLastFightView(1365, 1004);
const engine::Point kWeaponRing(1442, 549);
const engine::Point kWeaponArrow(1442, 599);
constexpr float kViewSeconds = 1.0f;
constexpr float kRiverViewSeconds = 0.8f;
constexpr float kMarkY = 80;
constexpr float kLastFightMarkY = 160;
constexpr float kBagArrowY = 40;
constexpr float kFusuDelay = 1.0f;
constexpr float kFusuFrame = 0.15f;
constexpr unsigned kFusuTimes = 3;
constexpr std::uint32_t kWatchman = 1008;
constexpr signed char kHornCode = 1;
constexpr signed char kRiverCode = 2;
constexpr std::size_t kToastLength = 63;

struct WonBattle {
    std::uint32_t step;
    std::uint32_t quest;
};
// Pairs a battle step with the quest that shows it was won; catchUpWonBattle walks the pairs in
// this order.
constexpr WonBattle kWonBattles[] = {{1, 1001}, {4, 1002}, {11, 1003}};

std::uint32_t currentStep() { return dal::gNovice ? dal::gNovice->step : entities::FORCE_NOVICE_DONE; }

void complete(std::uint32_t expected, bool notify) {
    if (dal::gNovice)
        dal::gNovice->completeCurrentStep(static_cast<entities::ForceNoviceType>(expected), true, notify);
}

std::uint32_t weaponFor(std::uint32_t profession) {
    switch (profession) {
    case entities::PROFESSION_WARRIOR: return 11401;
    case entities::PROFESSION_MAGE: return 13401;
    default: return 12401;
    }
}

ui::drama::DramaLayer* drama() { return ui::drama::DramaLayer::sharedDramaLayer(); }

}  // namespace

CampaignNovice* CampaignNovice::create(Stage& stage, main::MainMenuLayer& menu) {
    return engine::createAutoreleased<CampaignNovice>(stage, menu);
}

bool CampaignNovice::init(Stage& stage, main::MainMenuLayer& menu) {
    if (!engine::Node::init()) return false;
    stage_.reset(&stage, stage.getObserver());
    menu_ = &menu;
    stage.touchWalk = false;
    stage.setAiEnabled(false);
    return true;
}

void CampaignNovice::onEnter() {
    engine::Node::onEnter();
    scheduleOnce(&CampaignNovice::scheduledCheck, kCheckDelay);
    if (dal::gNovice) dal::gNovice->stepEvent.attach(shared::bind_observer(&CampaignNovice::onStepUpdate, this, observer_));
    catchUpWonBattle();
    // Steps up to 9 leave the menu locked. The step is read after catchUpWonBattle, which may have
    // moved it on.
    menu_->setMenuEnable(currentStep() > kLastLockedMenuStep);
}

// Completes a battle step whose quest has already reached its target: at step 4 with quest 1002
// reached, step 4 is completed without another fight. The step is read afresh for each pair, so
// one completion can make a later pair match.
void CampaignNovice::catchUpWonBattle() {
    if (!dal::gQuest) return;
    for (const WonBattle& won : kWonBattles) {
        if (currentStep() != won.step) continue;
        const entities::QuestInfo* quest = dal::gQuest->findQuestById(won.quest);
        if (quest && quest->reachedTarget()) complete(won.step, true);
    }
}

void CampaignNovice::scheduledCheck(float) { checkNovice(); }

void CampaignNovice::checkNovice() {
    if (gate_.waits(shared::bind_observer(&CampaignNovice::onStepUpdate, this, observer_))) return;
    const std::uint32_t step = currentStep();
    // A repeated check of a step that still runs must not act again, or its marks and walks would
    // be doubled.
    if (gate_.running(step)) {
        engine::log("CampaignNovice: step %u already runs", static_cast<unsigned>(step));
        return;
    }
    act(step);
}

Stage* CampaignNovice::liveStage(const char* what) const {
    Stage* stage = stage_.get();
    if (!stage) engine::log("CampaignNovice: %s without its stage", what);
    return stage;
}

void CampaignNovice::act(std::uint32_t step) {
    // The step is registered with no node first. Cases that put something on screen register it
    // again with that node, and checkDrama does so with the drama flag.
    gate_.started(step, nullptr);
    Stage* stage = nullptr;
    switch (step) {
    // These steps use the stage pointer below without testing it, so a case in the second switch
    // that starts to use it must be listed here too.
    case 1: case 3: case 4: case 7: case 8: case 10: case 11:
        stage = liveStage("step");
        if (!stage) return;
        break;
    default: break;
    }
    switch (step) {
    case 0: checkDrama(); break;
    case 1:
        stage->setAiEnabled(true);
        markAndWalk(4000, false);
        stage->touchWalk = true;
        break;
    case 3: {
        stage->setFollow(false);
        Player* player = stage->getPlayer();
        // Within 300 of the gate point the view stays put; a player at (723, 400) is 385 away, so
        // the view moves.
        if (player && player->getPosition().distance(kGatePoint) > kGateDistance)
            stage->setViewPoint(kGatePoint, kViewSeconds);
        checkDrama();
        break;
    }
    case 4:
        stage->setAiEnabled(true);
        // A monster that can't be found counts as already beaten, so the step is completed instead
        // of waiting for a fight that can't happen.
        if (stage->findMonster(4001)) {
            stage->touchWalk = false;
            markAndWalk(4001, true);
        } else {
            complete(4, true);
        }
        break;
    case 6:
        checkDrama();
        // Loaded here so that playFusu can find the animation by name later; without it only the
        // delay, the resume and the removal would run.
        engine::AnimationCache::getInstance()->addAnimationFile("effect/ty/fusu.animate.plist");
        break;
    case 7: {
        stage->setAiEnabled(true);
        ui::novice::NicknameLayer* layer = ui::novice::NicknameLayer::create();
        gate_.started(step, layer);
        layer->show(shared::bind_observer(&CampaignNovice::onStepUpdate, this, observer_));
        break;
    }
    case 8:
        stage->setFollow(false);
        checkDrama();
        break;
    case 9: showWeapon(); break;
    case 10:
        stage->setAiEnabled(true);
        menu_->setToolBarState(main::ARROW_STATE_UNFOLDED, false);
        scheduleOnce(&CampaignNovice::noviceEquip, kEquipDelay);
        break;
    case 11: {
        stage->setAiEnabled(true);
        stage->setFollow(false);
        stage->setViewPoint(kLastFightView, kViewSeconds);
        // Free walking is off while the monster stands. Once it is gone, markAndWalk below does
        // nothing, so touch has to move the player.
        stage->touchWalk = stage->findMonster(4002) == nullptr;
        markAndWalk(4002, true);
        break;
    }
    case 13:
        if (dal::gMap) dal::gMap->exit();
        SceneMgr::switchToMain();
        break;
    default: break;
    }
}

// Starts a drama if one is due and registers the step again with the drama flag set. The line
// callback is attached only then; on false the gate keeps its earlier registration.
bool CampaignNovice::checkDrama() {
    if (!drama()->checkAndPlayDrama()) return false;
    gate_.started(currentStep(), nullptr, true);
    drama()->lineCallback = shared::bind_observer(&CampaignNovice::onDramaCallback, this, observer_);
    return true;
}

// Adds a mark to the monster and hands it to the gate with the current step. A lost stage or
// monster makes the whole call do nothing, the walk included.
void CampaignNovice::markAndWalk(std::uint32_t monsterId, bool walk) {
    Stage* stage = liveStage("marking");
    Monster* monster = stage ? stage->findMonster(monsterId) : nullptr;
    if (!monster) return;
    NoviceMark* mark = NoviceMark::add(monster, currentStep() == 11 ? kLastFightMarkY : kMarkY);
    gate_.started(currentStep(), mark);
    if (walk) stage->movePlayer(monster->getPosition(), nullptr);
}

void CampaignNovice::showWeapon() {
    Stage* stage = liveStage("the weapon");
    if (!stage) return;
    // With no prop left to pick up, the removal event awaited below would not come, so the step is
    // completed here.
    if (!stage->checkHasProp()) {
        complete(9, true);
        return;
    }
    stage->setAiEnabled(true);
    menu_->setToolBarState(main::ARROW_STATE_UNFOLDED, false);
    stage->setFollow(false);
    stage->touchWalk = true;
    ui::novice::MaskLayer::getInstance()->showWithContainer(stage, nullptr, "novice_pickup_weapon", 0, ui::novice::CIRCLE_EFFECT_1, kWeaponRing,
                            kWeaponArrow, false, false);
    stage->stageUnitRemoveEvent.attach(shared::bind_observer(&CampaignNovice::onWeaponPickup, this, observer_));
}

void CampaignNovice::onWeaponPickup(const Unit* unit) {
    // The event passes a plain Unit and may fire after the step has moved on, so both the kind and
    // the step are checked.
    if (!dynamic_cast<const Prop*>(unit) || currentStep() != 9) return;
    const std::uint32_t profession = dal::gCharacter ? dal::gCharacter->selfInfo.profession : 0;
    const entities::TemplateLoader* templates = entities::TemplateLoader::getInstance();
    if (const entities::ItemTpl* weapon = templates ? templates->findItemTpl(weaponFor(profession)) : nullptr) {
        std::string text = GameUtils::formatLocalized("novice_gain_weapon", "s", weapon->name.c_str());
        ui::TipText::showStandard(ui::TextCut::head(text, kToastLength));
        ui::itemeffect::ItemEffectLayer::addEffectItem(weapon);
    }
    // Passes false for notify and schedules the next check itself, kAfterPickupDelay later, with
    // the mask up meanwhile.
    complete(9, false);
    ui::novice::MaskLayer::getInstance()->showMask(engine::Director::getInstance()->getRunningScene());
    scheduleOnce(&CampaignNovice::scheduledCheck, kAfterPickupDelay);
}

void CampaignNovice::noviceEquip(float) {
    menu_->setMenuEnable(true);
    engine::Node* bag = menu_->getItem(main::MainMenuLayer::ITEM_BAG);
    if (!bag) {
        engine::log("CampaignNovice: the menu has no bag button");
        return;
    }
    const engine::Size size = bag->getContentSize();
    // The bag's origin in world space plus half its size gives its centre: an origin of (100, 20)
    // and a size of 60 by 60 give (130, 50), with the arrow at (130, 90).
    const engine::Point p = bag->convertToWorldSpace(engine::Point()) + engine::Point(size.width / 2, size.height / 2);
    ui::novice::MaskLayer::getInstance()->show(bag, "novice_bag", 0, ui::novice::CIRCLE_EFFECT_1, p, p + engine::Point(0, kBagArrowY), true, false);
}

// Reacts to marked dialogue lines, where a code counts only in its own step: 1 in step 6, 2 in
// step 8.
void CampaignNovice::onDramaCallback(signed char code) {
    const std::uint32_t step = currentStep();
    Stage* stage = liveStage("a drama line");
    if (!stage) return;
    if (step == 6 && code == kHornCode) {
        // The drama is held while the horn plays; the sequence that playFusu builds resumes it
        // near its end.
        drama()->pause();
        ui::TipText::showStandard(GameUtils::getLocalizedString("novice_suona"));
        playFusu(stage->getPlayer());
        playFusu(stage->findMonster(kWatchman));
    } else if (step == 8 && code == kRiverCode) {
        stage->setFollow(false);
        stage->movePlayer(kRiverWalk, nullptr);
        stage->setViewPoint(kRiverView, kRiverViewSeconds);
    }
}

void CampaignNovice::soundHorn() { engine::Audio::getInstance()->playEffect("audio/fusu.mp3"); }

// Runs a one-second delay, then the animation three times at 0.15 seconds a frame, on a sprite
// that removes itself. An animation of ten frames, played through once each time, would take 1 + 3
// * 1.5 = 5.5 seconds.
void CampaignNovice::playFusu(engine::Node* node) {
    if (!node) return;
    engine::Sprite* sprite = engine::Sprite::create();
    node->addChild(sprite);
    std::vector<engine::FiniteTimeAction*> actions{engine::Delay::create(kFusuDelay)};
    if (engine::Animation* animation = engine::AnimationCache::getInstance()->animationByName("effect/ty/fusu")) {
        animation->setDelayPerUnit(kFusuFrame);
        // The horn sounds with each of the plays, once the delay is over.
        for (unsigned i = 0; i < kFusuTimes; ++i) {
            actions.push_back(engine::CallFunction::create(this, &CampaignNovice::soundHorn));
            actions.push_back(engine::Animate::create(animation));
        }
    }
    // Resumed first: removing the sprite with cleanup stops its sequence before a later step.
    actions.push_back(engine::CallFunction::create(drama(), &ui::drama::DramaLayer::resume));
    actions.push_back(engine::RemoveSelf::create());
    sprite->runAction(engine::Sequence::createWithList(actions));
}

}  // namespace scene::map
