/*
 * Runs the popup from which a stage is attacked or swept. Initialization computes cost, runs and
 * purchases, hands them to the base window and adds the buttons; limitsUpdateEvent later refreshes
 * the counts and the buy button. An attack passes the refusal checks, the asset check and
 * sometimes a confirmation before dal::gStory->enter is called. A sweep leads to the sweep panel
 * or sweep window and closes this popup. Both query the remaining runs again when clicked instead
 * of relying on the numbers shown.
 */
#include "ui/story/StoryDropWindow.h"

#include <cmath>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Army.h"
#include "dal/Character.h"
#include "dal/Novice.h"
#include "dal/Story.h"
#include "engine/Clock.h"
#include "engine/Label.h"
#include "entities/StoryTpl.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/OpenWindow.h"
#include "ui/TipBox.h"
#include "ui/TipText.h"
#include "ui/army/ArmyWindow.h"
#include "ui/story/StorySweepPanle.h"
#include "ui/story/StorySweepWindow.h"
#include "ui/updateresource/UpdateResourceWindow.h"

namespace ui::story {

namespace {

constexpr int kHellBuys = 2;
constexpr float kMenuPadding = 80;
constexpr std::uint32_t kGuideAttackStep = 19;

void toast(const char* key) { TipText::show(GameUtils::getLocalizedString(key), 30, 1.8f, 0.6f); }

// The level of the army leading the formation: slot one, else slot three, else 0.
std::uint16_t leadArmyLevel() {
    // If slots one and three are both empty, type stays EmptySlot, the loop matches no army and
    // the level is 0.
    std::uint32_t type = dal::gArmy->formation[0];
    if (type == dal::Army::EmptySlot) type = dal::gArmy->formation[2];
    for (const entities::ArmyInfo& army : dal::gArmy->armies)
        if (type != dal::Army::EmptySlot && std::uint32_t(army.type) == type) return army.level;
    return 0;
}

bool sweepRunning() {
    // A stored result alone does not mean a sweep is running; it must also not have expired.
    const entities::StorySweepResultInfo* sweep = dal::gStory->sweepResult;
    return sweep && !sweep->isExpired();
}

}  // namespace

StoryDropWindow* StoryDropWindow::open(const entities::StoryTpl& story) {
    return openWindow(AssetPacks{}, [&] { return createWithStoryTpl(story); });
}

StoryDropWindow* StoryDropWindow::createWithStoryTpl(const entities::StoryTpl& story) {
    auto* window = new StoryDropWindow();
    if (!window->initWithStoryTpl(story)) {
        delete window;
        return nullptr;
    }
    window->autorelease();
    return window;
}

std::uint16_t StoryDropWindow::energyCost(std::int32_t mode) {
    switch (mode) {
        case entities::STORY_MODE_NORMAL: return 10;
        case entities::STORY_MODE_HERO: return 18;
        case entities::STORY_MODE_HELL: return 25;
        // A mode outside the three known ones is charged 100, more than any of them.
        default: return 100;
    }
}

int StoryDropWindow::buysLeft(const entities::StoryTpl& story) {
    if (story.mode != entities::STORY_MODE_HELL) return -1;
    auto limit = dal::gStory->limits.find(story.storyId);
    // A stage without a limit record counts as never bought. With a limit of 2, one purchase
    // leaves 1, and two or more leave 0.
    const int bought = limit == dal::gStory->limits.end() ? 0 : limit->second.bought;
    return bought < kHellBuys ? kHellBuys - bought : 0;
}

bool StoryDropWindow::initWithStoryTpl(const entities::StoryTpl& story) {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    // Only the address is kept, and later clicks read through it, so the template must outlive the
    // window.
    storyTpl = &story;
    const int runs = dal::gStory->queryFightCount(&story);
    const int buys = buysLeft(story);
    if (!initWithDropList(story.name, energyCost(story.mode), runs, buys, story.drops, false)) return false;
    engine::Label* level = engine::Label::create(
        GameUtils::formatLocalized("story.level", "dd", int(story.levelMin), int(story.levelMax)), "HelveticaNeue", 22);
    level->setPosition(-130, 65);
    addChild(level);
    addButtons();
    if (story.mode == entities::STORY_MODE_HELL) {
        buyButton = Button::create("ui/common/btn_add_n.png", "ui/common/btn_add_p.png",
                                   shared::bind(&StoryDropWindow::onBuyClick, this));
        buyButton->setScale(0.7f);
        buyButton->setPosition(240, 53);
        addChild(buyButton);
        // Sets the first visibility from the same numbers the base window was given; onLimitChange
        // repeats this after each update.
        showBuyButton(runs, buys);
    }
    dal::gStory->limitsUpdateEvent.attach(shared::bind_observer(&StoryDropWindow::onLimitChange, this, observer));
    return true;
}

void StoryDropWindow::addButtons() {
    // Sweeping is offered only for normal stages already passed. The flag is kept because
    // checkNovice also needs it.
    sweepShown = storyTpl->mode == entities::STORY_MODE_NORMAL && dal::gStory->isStoryPassed(storyTpl->storyId);
    sweepItem = Button::create("ui/story/storydrop/sweep_n.png", "ui/story/storydrop/sweep_p.png",
                               shared::bind(&StoryDropWindow::onMenuItemClick, this));
    attackItem = Button::create("ui/story/storydrop/attack_n.png", "ui/story/storydrop/attack_p.png",
                                shared::bind(&StoryDropWindow::onMenuItemClick, this));
    sweepItem->setVisible(sweepShown);
    // Centres the pair around x 0. With a sweep button 100 wide, half is (100 + 80) / 2 = 90,
    // putting sweep at -90 and attack at 90. Without sweeping half is 0, and the attack button
    // stands alone in the middle.
    const float half = sweepShown ? (sweepItem->getContentSize().width + kMenuPadding) / 2 : 0;
    sweepItem->setPosition(-half, -136);
    attackItem->setPosition(half, -136);
    addChild(sweepItem);
    addChild(attackItem);
}

// Purchases only help once today's runs are used up.
void StoryDropWindow::showBuyButton(int runsLeft, int buys) {
    // The button exists only in hell mode. The -1 that buysLeft gives for other modes would fail
    // the first test as well.
    if (buyButton) buyButton->setVisible(buys >= 1 && runsLeft == 0);
}

void StoryDropWindow::onEnter() {
    BaseDropWindow::onEnter();
    scheduleOnce(&StoryDropWindow::checkNovice, kNoviceDelay);
}

// Recomputes both numbers from dal::gStory, since the event passes none, and updates the labels
// and the buy button together so they cannot disagree.
void StoryDropWindow::onLimitChange() {
    const int runs = dal::gStory->queryFightCount(storyTpl);
    const int buys = buysLeft(*storyTpl);
    updateLeftAndBuyTime(runs, buys);
    showBuyButton(runs, buys);
}

void StoryDropWindow::onBuyClick(engine::Object*) {
    const std::string text = GameUtils::formatLocalized("story.buy_confirm", "d", kHellBuyPrice);
    // Nothing is bought on this click; the purchase is requested in onConfirmBuyClick, and only
    // for the confirm state.
    TipBox::confirm(text.c_str(), shared::bind_observer(&StoryDropWindow::onConfirmBuyClick, this, observer), true, 0,
                    false);
}

void StoryDropWindow::onConfirmBuyClick(TipBoxState state) {
    if (state == TIPBOX_STATE_CONFIRM) dal::gStory->buyHellCount(storyTpl->storyId);
}

void StoryDropWindow::onMenuItemClick(engine::Object* sender) {
    playClickSound();
    if (sender == sweepItem)
        sweep();
    else
        attack();
}

void StoryDropWindow::sweep() {
    if (!dal::gStory->isStoryPassed(storyTpl->storyId)) return;
    if (dal::gStory->queryFightCount(storyTpl) == 0) {
        toast("story.active_finish");
        return;
    }
    // Here an expired result counts too: any stored result opens the sweep window, and the panel
    // for starting a new sweep appears only when there is none.
    if (dal::gStory->sweepResult)
        StorySweepWindow::open(*storyTpl);
    else
        StorySweepPanle::open(*storyTpl);
    // Closing comes last because both branches above still read storyTpl from this window.
    closeWindow(false);
}

const char* StoryDropWindow::attackRefusal() const {
    // The order decides which message is shown: with too little energy and no runs left, the
    // player is told about the energy.
    if (dal::gCharacter->energy < energyCost(storyTpl->mode)) return "energy_not_enough";
    if (sweepRunning()) return "story.is_sweeping";
    if (dal::gStory->queryFightCount(storyTpl) == 0) return "story.active_finish";
    return nullptr;
}

void StoryDropWindow::attack() {
    if (const char* refusal = attackRefusal()) {
        toast(refusal);
        return;
    }
    // Assets are checked only after the refusals, so a stage that cannot be entered anyway does
    // not open the update window.
    if (!dal::gStory->isStoryAssetReady(*storyTpl)) {
        updateresource::UpdateResourceWindow::open();
        return;
    }
    if (storyTpl->mode == entities::STORY_MODE_NORMAL) {
        // The threshold is 80 percent of the stage's minimum level, rounded down: level 32 gives
        // 25.6, so 25. A leading army at 24 brings up the prompt, one at 25 goes straight in. A
        // stage already passed skips the question.
        const int threshold = int(std::floor(storyTpl->levelMin * 0.8));
        if (!dal::gStory->isStoryPassed(storyTpl->storyId) && leadArmyLevel() < threshold) {
            const std::string text = GameUtils::formatLocalized("story.attack_confirm", "d", threshold);
            TipBox::confirm(text.c_str(), confirmHandler(), true, 0, false);
            return;
        }
    } else if (dal::gArmy->mercenaries.size() == 1) {
        // Outside normal mode army levels play no part; the prompt depends on the mercenary list
        // holding exactly one entry.
        TipBox::confirm(GameUtils::getLocalizedString("story.attack_confirm2"), confirmHandler(), true, 0, false);
        return;
    }
    enter();
}

TipBox::StateHandler StoryDropWindow::confirmHandler() {
    return shared::bind_observer(&StoryDropWindow::confirmAttack, this, observer);
}

void StoryDropWindow::enter() { dal::gStory->enter(storyTpl->storyId); }

void StoryDropWindow::confirmAttack(TipBoxState state) {
    // Answers both attack prompts. Declining in hero mode opens the mercenary tab, while declining
    // in the other modes just leaves this popup open.
    if (state == TIPBOX_STATE_CONFIRM)
        enter();
    else if (storyTpl->mode == entities::STORY_MODE_HERO)
        army::ArmyWindow::open(army::ARMY_TAB_MERCENARY);
}

void StoryDropWindow::checkNovice(float) {
    engine::Node* target = nullptr;
    // The guide step takes precedence over the sweep button. The event fires even when neither
    // applies, and then carries a null target.
    if (dal::gNovice->step == kGuideAttackStep)
        target = attackItem;
    else if (sweepShown)
        target = sweepItem;
    dal::gNovice->tipBoxNoviceEvent.trigger(target);
}

}  // namespace ui::story
