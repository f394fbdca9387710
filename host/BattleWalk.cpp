/*
 * Drives one activity battle from the stage list to the return to the city. A scheduled look()
 * compares the scene with the current step, and next() logs, takes the picture and moves the step
 * on. Taps come after next(), so each picture shows the screen as it was before the touch took
 * effect. Every step has the same time limit, and finish() stops the polling and reports the
 * outcome.
 */
#include "BattleWalk.h"

#include <cstdio>

#include "SceneWalk.h"
#include "dal/Game.h"
#include "dal/Story.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "scene/SceneMgr.h"
#include "scene/SceneType.h"
#include "scene/game/Player.h"
#include "scene/game/SpellGrid.h"
#include "scene/game/UIBossTitle.h"
#include "scene/game/UIMenuLayer.h"
#include "scene/game/UISettlement.h"
#include "scene/game/UIWave.h"
#include "testing/NodeQueries.h"
#include "testing/TouchInput.h"
#include "ui/Button.h"
#include "ui/LayoutBox.h"
#include "ui/story/ActiveDropWindow.h"

namespace {

using engine::testing::TouchInput;
using scene::game::SpellGrid;
using scene::game::UIMenuLayer;

// The current kind alone is not enough: while another scene is still pending, the answer is no.
bool sceneIs(int kind) { return scene::SceneMgr::currentScene == kind && !engine::testing::pendingScene(); }

UIMenuLayer* spellBar() { return sceneIs(scene::SCENE_GAME) ? SceneWalk::shown<UIMenuLayer>() : nullptr; }

// Null slots are accepted and count as not ready, so callers can pass the bar's buttons unchecked.
bool ready(const SpellGrid* grid) { return grid && grid->hasEnoughMp() && !grid->isCasting() && !grid->isCoolingDown(); }

// The first slot whose spell may be cast now, or null.
SpellGrid* readySpell(const UIMenuLayer& bar) {
    for (SpellGrid* grid : bar.getButtons())
        if (ready(grid)) return grid;
    return nullptr;
}

std::string manaOf(const UIMenuLayer& bar) {
    const scene::game::Player* hero = bar.getHero();
    return hero ? std::to_string(hero->getMp()) : "none";
}

std::string waveText() {
    auto* wave = SceneWalk::shown<scene::game::UIWave>();
    if (!wave) return "no wave indicator";
    // A wave text takes precedence; without one the markers are counted, so two effects give "2
    // wave markers".
    if (engine::Label* text = wave->getText()) return "wave text \"" + text->getText() + "\"";
    const int markers = (wave->getFirstEffect() ? 1 : 0) + (wave->getSecondEffect() ? 1 : 0);
    return std::to_string(markers) + " wave markers";
}

}  // namespace

BattleWalk* BattleWalk::create() { return engine::autoreleased(new BattleWalk()); }

void BattleWalk::start(const std::string& screenshots, const Done& done) {
    screenshots_ = screenshots;
    done_ = done;
    // Scheduled before the list is requested, so that the time limit also covers a server that
    // does not answer.
    engine::Director::getInstance()->getScheduler()->schedule(this, &BattleWalk::look, kLookInterval, false);
    if (!dal::gStory) return finish("no story service for the activity stage");
    dal::gStory->fetchActiveList(shared::bind_observer(&BattleWalk::onActives, this, observer_));
}

// The first activity stage the server lists; the server fights any it is asked to enter.
void BattleWalk::onActives(const std::vector<entities::ActiveGroupInfo>&) {
    // Reads the list kept by the story service, not the callback's argument, and passes over
    // entries without a template. If the window does not open, the loop ends and the walk finishes
    // instead of trying the next stage.
    for (const entities::ActiveInfo& stage : dal::gStory->actives) {
        if (!stage.tpl) continue;
        ui::story::ActiveDropWindow* window = ui::story::ActiveDropWindow::open(stage);
        if (!window) break;
        next(Step::Field, "stage", "activity stage \"" + ui::story::ActiveDropWindow::titleOf(stage) + "\": attack");
        TouchInput::tapNode(window->getAttackItem());
        return;
    }
    finish("no activity stage to attack");
}

void BattleWalk::look(float dt) {
    waited_ += dt;
    // waited_ is set back in next(), so the limit applies to each step and not to the whole
    // battle.
    if (waited_ > kStepLimitSeconds) {
        engine::log("demo: the battle walk waited %.0f s at step %d", static_cast<double>(waited_), static_cast<int>(step_));
        return finish("the battle walk stopped short");
    }
    switch (step_) {
        // Nothing to poll here: onActives() moves the walk on, and only the time limit above
        // applies.
        case Step::Stage:
            break;
        case Step::Field:
            lookAtField();
            break;
        case Step::Casting:
        case Step::Cooling:
        case Step::Auto:
            lookAtBar();
            break;
        case Step::Boss:
        case Step::Settlement:
        case Step::City:
            lookAtEnd();
            break;
    }
}

// Once a spell is ready, the bar's first ready button is tapped (its icon, through the dispatch).
void BattleWalk::lookAtField() {
    UIMenuLayer* bar = spellBar();
    // The hero is required before a spell is looked for; until both are there the step simply
    // waits for the next look.
    SpellGrid* grid = bar && bar->getHero() ? readySpell(*bar) : nullptr;
    if (!grid) return;
    next(Step::Casting, "field", "battle started, " + waveText() + ", mana " + manaOf(*bar) + ": tapping the spell of slot " +
                                     std::to_string(grid->getSlot()));
    TouchInput::tapNode(grid->getIcon());
}

void BattleWalk::lookAtBar() {
    UIMenuLayer* bar = spellBar();
    // spellBar() is null outside the battle scene and also while a scene change is pending, so a
    // battle that ends early stops the walk here.
    if (!bar) return finish("the battle ended before the spell bar was walked");
    SpellGrid* cast = nullptr;
    for (SpellGrid* grid : bar->getButtons())
        if (grid && (grid->isCasting() || grid->isCoolingDown())) cast = grid;
    if (step_ == Step::Casting && cast && cast->isCasting()) {
        next(Step::Cooling, "casting", "the server took the cast: every spell button covered, mana " + manaOf(*bar));
    } else if (step_ == Step::Cooling && cast && cast->isCoolingDown() && !cast->isCasting()) {
        next(Step::Auto, "cooling", "the spell played: slot " + std::to_string(cast->getSlot()) +
                                        " cooling down; tapping the auto button");
        TouchInput::tapNode(bar->getAutoButton());
    } else if (step_ == Step::Auto && dal::gGame->autoFight) {
        next(Step::Boss, "auto", "auto fight on, the auto button swapped its frame; " +
                                     std::to_string(bar->getButtons().size()) + " spell slots");
    }
}

void BattleWalk::lookAtEnd() {
    // The boss title is looked for in its own step only, so it cannot be reported twice.
    auto* boss = step_ == Step::Boss ? SceneWalk::shown<scene::game::UIBossTitle>() : nullptr;
    auto* settlement = SceneWalk::shown<scene::game::UISettlement>();
    if (boss && boss->getBoss()) {
        UIMenuLayer* bar = spellBar();
        const std::string slots = bar ? std::to_string(bar->getButtons().size()) : std::string("no");
        next(Step::Settlement, "boss", "the boss wave: " + waveText() + ", the boss title shows, " + slots + " spell slots");
    } else if (step_ != Step::City && settlement) {
        next(Step::City, "settlement", "settlement panel: " + std::to_string(settlement->getDrops().size()) +
                                           " drops from the server, " +
                                           std::to_string(settlement->getDropBox()->getChildren().size()) + " shown");
    } else if (step_ == Step::City && sceneIs(scene::SCENE_MAIN)) {
        // The step stays City; next() is called for its log line and picture, and finish() then
        // ends the walk.
        next(Step::City, "city", "the battle left for the main city");
        finish("battle walked");
    }
}

void BattleWalk::next(Step step, const char* name, const std::string& what) {
    engine::log("demo: %s", what.c_str());
    if (!screenshots_.empty()) {
        char file[64];
        // The number is raised first and padded to two digits: the third picture, at the casting
        // step, becomes "/battle-03-casting.png". The log skips the leading slash with file + 1.
        std::snprintf(file, sizeof file, "/battle-%02d-%s.png", ++pictures_, name);
        if (!SceneWalk::saveScreen(screenshots_ + file)) engine::log("demo: the picture %s could not be written", file + 1);
    }
    step_ = step;
    waited_ = 0;
}

void BattleWalk::finish(const char* outcome) {
    // Comes before the check of done_, so the polling stops on every call, even a repeated one.
    engine::Director::getInstance()->getScheduler()->unschedule(this, &BattleWalk::look);
    if (!done_) return;
    // Held in a local so that the callback stays alive while it runs, even if it lets go of the
    // walk.
    Done done = std::move(done_);  // called once
    done(outcome);
}
