#include "StoryMapWalk.h"

#include <iterator>

#include "SceneWalk.h"
#include "engine/Scene.h"
#include "scene/SceneType.h"
#include "dal/Bag.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "scene/main/MainMenuLayer.h"
#include "scene/SceneType.h"
#include "scene/map/MapScene.h"
#include "scene/map/Player.h"
#include "scene/map/Stage.h"
#include "testing/NodeQueries.h"
#include "testing/TouchInput.h"
#include "ui/Button.h"
#include "ui/drama/DramaLayer.h"
#include "ui/droplist/UIDropListBox.h"
#include "ui/story/ChapterPage.h"
#include "ui/story/StoryDropWindow.h"
#include "ui/story/StoryNode.h"
#include "ui/story/StoryWindow.h"

namespace {

using engine::testing::TouchInput;

// The sample story's units (devserver/replies/map.py) and a patch of open ground.
constexpr std::uint32_t kWolf = 42;
constexpr std::uint32_t kPrizeBox = 46;
constexpr std::uint32_t kPrizeItem = 2001;
const engine::Point kWalkTarget(200, 450);

bool inDialogue() { return ui::drama::DramaLayer::sharedDramaLayer()->isDialogueActive(); }

}  // namespace

StoryMapWalk* StoryMapWalk::create() { return engine::createAutoreleased<StoryMapWalk>(); }

StepWalk::Beat StoryMapWalk::takeStep(int index) {
    using Step = bool (StoryMapWalk::*)();
    static constexpr Step steps[] = {
        &StoryMapWalk::attackStage, &StoryMapWalk::onMap,     &StoryMapWalk::talkThrough, &StoryMapWalk::walk,
        &StoryMapWalk::afterWalk,   &StoryMapWalk::touchWolf, &StoryMapWalk::elderSpeaks, &StoryMapWalk::inFight,
        &StoryMapWalk::afterFight,  &StoryMapWalk::backOnMap, &StoryMapWalk::openBox,     &StoryMapWalk::takeBox,
        &StoryMapWalk::afterBox,    &StoryMapWalk::exitMap,   &StoryMapWalk::confirmExit, &StoryMapWalk::inCity};
    if (index >= int(std::size(steps))) return Beat::PastTheEnd;
    return (this->*steps[index])() ? Beat::Taken : Beat::Waiting;
}

// The story window from the city's menu, the first stage's marker, then its attack.
bool StoryMapWalk::attackStage() {
    auto* stageWindow = SceneWalk::shown<ui::story::StoryDropWindow>();
    if (!stageWindow) {
        auto* window = SceneWalk::shown<ui::story::StoryWindow>();
        if (window) {
            auto* marker = dynamic_cast<ui::story::StoryNode*>(window->getPage(0)->getFirstNode());
            if (marker) TouchInput::tapNode(marker->getStageSprite());
        } else if (auto* menu = SceneWalk::shown<scene::main::MainMenuLayer>()) {
            TouchInput::tapNode(menu->getItem(scene::main::MainMenuLayer::ITEM_STORY));
        }
        return false;
    }
    engine::log("demo: story stage \"%s\": attack", stageWindow->getTitleLabel()->getText().c_str());
    picture("stage");
    TouchInput::tapNode(stageWindow->getAttackItem());
    return true;
}

// The map's script starts its entry dialogue a moment after the map shows.
bool StoryMapWalk::onMap() {
    scene::map::Stage* on = stage();
    if (!on || !on->findUnit(kWolf) || !inDialogue()) return false;
    engine::log("demo: on the story's map: the entry dialogue %d", ui::drama::DramaLayer::sharedDramaLayer()->getDramaId());
    picture("dialogue");
    return true;
}

// A line a beat until the monsters may move again.
bool StoryMapWalk::talkThrough() {
    scene::map::Stage* on = stage();
    if (on && on->isAiEnabled()) return true;
    if (inDialogue()) TouchInput::tap(SceneWalk::screenCentre());
    return false;
}

// The monsters hold still during the walk, as the script holds them in a dialogue: the wolf's
// patrol may otherwise meet the player half-way.
bool StoryMapWalk::walk() {
    scene::map::Stage* on = stage();
    if (!on) return false;
    start_ = on->getPlayer()->getPosition();
    on->setAiEnabled(false);
    TouchInput::tap(on->convertToWorldSpace(kWalkTarget));
    return true;
}

bool StoryMapWalk::afterWalk() {
    scene::map::Stage* on = stage();
    if (!on || on->getPlayer()->isMoving() || on->getPlayer()->getPosition() == start_) return false;
    const engine::Point at = on->getPlayer()->getPosition();
    engine::log("demo: the player walked from (%.0f, %.0f) to (%.0f, %.0f)", static_cast<double>(start_.x),
                static_cast<double>(start_.y), static_cast<double>(at.x), static_cast<double>(at.y));
    picture("walked");
    on->setAiEnabled(true);
    return true;
}

bool StoryMapWalk::touchWolf() {
    scene::map::Stage* on = stage();
    if (!on) return false;
    tapUnit(on, kWolf);
    return true;
}

// The elder speaks before the wolf's fight: each line tapped until the battle replaces the map.
bool StoryMapWalk::elderSpeaks() {
    if (sceneIs(scene::SCENE_GAME)) return true;
    if (!stage() || !inDialogue()) return false;
    if (!elderPictured_) picture("elder");
    elderPictured_ = true;
    TouchInput::tap(SceneWalk::screenCentre());
    return false;
}

// The monsters hold still again: the box is walked to in peace.
bool StoryMapWalk::backOnMap() {
    scene::map::Stage* on = stage();
    if (!on || !on->findUnit(kPrizeBox)) return false;
    on->setAiEnabled(false);
    engine::log("demo: back on the story's map, the wolf %s", on->findUnit(kWolf) ? "still there" : "gone");
    picture("back");
    return true;
}

bool StoryMapWalk::openBox() {
    scene::map::Stage* on = stage();
    if (!on) return false;
    tapUnit(on, kPrizeBox);
    return true;
}

bool StoryMapWalk::takeBox() {
    auto* list = SceneWalk::shown<ui::droplist::UIDropListBox>();
    if (!list) return false;
    engine::log("demo: the prize box's contents: %u of item %u held", dal::gBag->getBagItemCountByTplId(kPrizeItem),
                kPrizeItem);
    picture("box");
    TouchInput::tapNode(list->getButton());
    return true;
}

bool StoryMapWalk::afterBox() {
    scene::map::Stage* on = stage();
    if (!on || on->findUnit(kPrizeBox)) return false;
    engine::log("demo: the box was taken: %u of item %u held", dal::gBag->getBagItemCountByTplId(kPrizeItem), kPrizeItem);
    picture("taken");
    return true;
}
