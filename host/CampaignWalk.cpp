/*
 * Drives a chain of one-shot timers: each step acts on the windows left by the step before, then
 * schedules the next half a second later, so opening animations and server replies have time to
 * land. The steps share no window pointers; each one looks its window up again in the running
 * scene. A missing window that later steps depend on ends the walk through finish with the reason,
 * while a missing sweep, activity or ranking is only logged. The order matters, since the story
 * windows are closed before the maze opens and the maze window must outlive its rankings.
 */
#include "CampaignWalk.h"

#include <cstdio>

#include "SceneWalk.h"
#include "dal/Character.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "scene/main/MainMenuLayer.h"
#include "scene/main/MainScene.h"
#include "testing/NodeQueries.h"
#include "testing/TouchInput.h"
#include "ui/Button.h"
#include "ui/Scale9Button.h"
#include "ui/Tabs.h"
#include "ui/TabItem.h"
#include "ui/maze/MazeWindow.h"
#include "ui/maze/RankingWindow.h"
#include "ui/maze/ShopWindow.h"
#include "ui/story/ActiveDetailWindow.h"
#include "ui/story/ActiveItem.h"
#include "ui/story/ActivePanel.h"
#include "ui/story/BaseDropWindow.h"
#include "ui/story/ChapterPage.h"
#include "ui/story/StoryDropWindow.h"
#include "ui/story/StoryNode.h"
#include "ui/story/StorySweepPanle.h"
#include "ui/story/StoryWindow.h"
#include "ui/updateresource/UpdateResourceWindow.h"

namespace {

using engine::testing::TouchInput;

template <class T>
T* shown() {
    return SceneWalk::shown<T>();
}

// Null when the running scene holds no city scene, which the caller reports as a missing story
// button.
scene::main::MainMenuLayer* cityMenu() {
    auto* city = engine::testing::findByType<scene::MainScene>(engine::testing::runningScene());
    return city ? city->getMenuLayer() : nullptr;
}

// Does nothing when no such window is up, so steps can call it without knowing whether their tap
// worked.
template <class W>
void closeShown() {
    if (W* window = shown<W>()) window->closeWindow(false);
}

}  // namespace

CampaignWalk* CampaignWalk::create() { return engine::createAutoreleased<CampaignWalk>(); }

// The walk hangs itself on the running scene, whose timers then drive it. Without a scene, done is
// called before start returns.
void CampaignWalk::start(const std::string& screenshots, const Done& done) {
    screenshots_ = screenshots;
    done_ = done;
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) return finish("no scene for the campaigns");
    running->addChild(this);
    scheduleOnce(&CampaignWalk::openStory, kStepSeconds);
}

void CampaignWalk::openStory(float) {
    scene::main::MainMenuLayer* menu = cityMenu();
    engine::MenuItemSprite* item = menu ? menu->getItem(scene::main::MainMenuLayer::ITEM_STORY) : nullptr;
    // A null menu gives a null item, so the first test also guards the call on menu in the second.
    // The item existing is not enough: the menu must also report it as present.
    if (!item || !menu->isItemPresent(scene::main::MainMenuLayer::ITEM_STORY))
        return finish("the city's menu has no story button");
    TouchInput::tapNode(item);
    // The window is expected within the tap itself, so it is checked here and not in the next
    // step.
    if (!shown<ui::story::StoryWindow>()) return finish("the story button opened no story window");
    scheduleOnce(&CampaignWalk::openStage, kStepSeconds);
}

void CampaignWalk::openStage(float) {
    auto* window = shown<ui::story::StoryWindow>();
    shoot("story", "story window open on tab " + std::to_string(window->getSelectedTab()));
    // The cast gives null both for a chapter without nodes and for a first node of another type;
    // either way there is no stage to tap.
    auto* marker = dynamic_cast<ui::story::StoryNode*>(window->getPage(0)->getFirstNode());
    if (!marker) return finish("the first chapter has no stage");
    TouchInput::tapNode(marker->getStageSprite());
    auto* stage = shown<ui::story::StoryDropWindow>();
    if (!stage) return finish("the first stage's marker opened no stage window");
    shoot("story_stage", "stage window \"" + stage->getTitleLabel()->getText() + "\", cost " +
                             stage->getCostLabel()->getText());
    scheduleOnce(&CampaignWalk::openSweep, kStepSeconds);
}

// The sweep is optional: its absence is logged and the walk goes on. Both windows are closed on
// the way out so that the next step can tap the story window's tabs.
void CampaignWalk::openSweep(float) {
    auto* stage = shown<ui::story::StoryDropWindow>();
    if (stage && engine::testing::isEffectivelyVisible(stage->getSweepItem())) {
        TouchInput::tapNode(stage->getSweepItem());
        if (shown<ui::story::StorySweepPanle>()) shoot("story_sweep", "sweep panel open on the passed stage");
        else engine::log("demo: the sweep button opened no sweep panel");
        closeShown<ui::story::StorySweepPanle>();
    } else {
        engine::log("demo: the stage shows no sweep (not passed yet)");
    }
    closeShown<ui::story::StoryDropWindow>();
    scheduleOnce(&CampaignWalk::openActivities, kStepSeconds);
}

void CampaignWalk::openActivities(float) {
    auto* window = shown<ui::story::StoryWindow>();
    ui::TabItem* tab = window ? window->getTabs()->getTabByIndex(3) : nullptr;
    if (!tab) return finish("the story window has no activities tab");
    TouchInput::tapNode(tab);
    scheduleOnce(&CampaignWalk::openActivity, kStepSeconds);  // the groups come from the server
}

void CampaignWalk::openActivity(float) {
    auto* panel = shown<ui::story::ActivePanel>();
    const auto tiles = engine::testing::findAll<ui::story::ActiveItem>(panel);
    shoot("story_activities", "activities tab: " + std::to_string(tiles.size()) + " groups");
    ui::story::ActiveItem* tile = nullptr;
    // Takes the first tile with minutes left, or the very first tile when none has any. With
    // minutes 0, 30, 45 the first is taken, the second replaces it, and the third does not because
    // 30 is already above zero. An empty list leaves tile null.
    for (ui::story::ActiveItem* each : tiles)
        if (!tile || (each->getGroup().minutes() > 0 && tile->getGroup().minutes() <= 0)) tile = each;
    if (tile) {
        TouchInput::tapNode(tile->getBackground());
        // The tap may leave a resource window up; it is closed before the detail window is looked
        // for.
        closeShown<ui::updateresource::UpdateResourceWindow>();
        // The tiles stay shut up to a level the demo's player has not reached: the window by its entry.
        if (!shown<ui::story::ActiveDetailWindow>()) {
            engine::log("demo: the tile \"%s\" toasted at level %u, its detail opened directly",
                        tile->getNameLabel()->getText().c_str(), static_cast<unsigned>(dal::gCharacter->selfInfo.level));
            ui::story::ActiveDetailWindow::open(tile->getGroup());
        }
        if (shown<ui::story::ActiveDetailWindow>()) shoot("story_activity", "activity detail window open");
        closeShown<ui::story::ActiveDetailWindow>();
    } else {
        engine::log("demo: no open activity group to tap");
    }
    // The whole story part ends here, whatever was opened, so the maze starts from the bare city.
    closeShown<ui::story::StoryWindow>();
    scheduleOnce(&CampaignWalk::openMaze, kStepSeconds);
}

// The city has no maze button; quests and daily tasks open it the same way.
void CampaignWalk::openMaze(float) {
    ui::maze::MazeWindow::open();
    auto* maze = shown<ui::maze::MazeWindow>();
    if (!maze) return finish("the maze window did not open");
    shoot("maze", "maze window: best " + maze->getBestLabel()->getText() + ", runs " + maze->getRunsLabel()->getText());
    TouchInput::tapNode(maze->getRankingBtn());
    scheduleOnce(&CampaignWalk::openRanking, kStepSeconds);  // the ranks come from the server
}

void CampaignWalk::openRanking(float) {
    if (shown<ui::maze::RankingWindow>()) shoot("maze_ranking", "maze rankings open");
    else engine::log("demo: the ranking button opened no rankings");
    // Only the rankings close; openShop needs the maze window still open beneath them.
    closeShown<ui::maze::RankingWindow>();
    scheduleOnce(&CampaignWalk::openShop, kStepSeconds);
}

void CampaignWalk::openShop(float) {
    auto* maze = shown<ui::maze::MazeWindow>();
    if (!maze) return finish("the maze window closed with the rankings");
    TouchInput::tapNode(maze->getShopBtn());
    auto* shop = shown<ui::maze::ShopWindow>();
    if (!shop) return finish("the shop button opened no coin shop");
    shoot("maze_shop", "coin shop: " + std::to_string(shop->getGoods().size()) + " goods, coins " +
                           shop->getCoinLabel()->getText());
    scheduleOnce(&CampaignWalk::backFromShop, kStepSeconds);
}

void CampaignWalk::backFromShop(float) {
    if (auto* shop = shown<ui::maze::ShopWindow>()) TouchInput::tapNode(shop->getBackButton());
    // Read before the closes below, which would remove the very window it asks about.
    const bool back = shown<ui::maze::MazeWindow>() != nullptr;
    engine::log("demo: the shop's back button %s", back ? "reopened the maze window" : "left no maze window");
    // The shop is closed here too in case its back button left it open.
    closeShown<ui::maze::ShopWindow>();
    closeShown<ui::maze::MazeWindow>();
    finish("campaigns walked");
}

// The log line is written even without a folder; only the picture depends on it.
void CampaignWalk::shoot(const char* name, const std::string& what) {
    engine::log("demo: %s", what.c_str());
    if (screenshots_.empty()) return;
    char file[64];
    // The counter rises before it is printed and also when the write fails, so numbers follow the
    // steps: the first picture is /campaign-01-story.png. The leading slash joins it to the
    // folder, and file + 1 drops it again for the log.
    std::snprintf(file, sizeof file, "/campaign-%02d-%s.png", ++pictures_, name);
    if (!SceneWalk::saveScreen(screenshots_ + file)) engine::log("demo: the picture %s could not be written", file + 1);
}

// Both the failures and the normal end come through here; an empty done_ makes a further call do
// nothing.
void CampaignWalk::finish(const char* outcome) {
    if (!done_) return;
    // The callback is moved to a local because removal from the scene can drop the last reference
    // to this walk; no member is touched after that.
    Done done = std::move(done_);  // called once
    removeFromParent();
    done(outcome);
}
