#include "StoryMapWalk.h"

#include "SceneWalk.h"
#include "dal/Bag.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "entities/StoryTpl.h"
#include "entities/TemplateLoader.h"
#include "scene/SceneType.h"
#include "scene/map/GameFailAnalysis.h"
#include "scene/map/MapScene.h"
#include "scene/map/Player.h"
#include "scene/map/Stage.h"
#include "testing/NodeQueries.h"
#include "testing/TouchInput.h"
#include "ui/Button.h"
#include "ui/Scale9Button.h"
#include "ui/TipBox.h"
#include "ui/drama/DramaLayer.h"
#include "ui/droplist/UIDropListBox.h"
#include "ui/story/StoryDropWindow.h"

namespace {

using engine::testing::TouchInput;

// A stage not passed yet, whose script plays the forest's dialogues (a passed one is replayed
// without them), the sample story's units on its map (devserver/replies/map.py) and a patch of
// open ground.
constexpr std::uint16_t kStory = 11;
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
    return stepOf(*this, steps, index);
}

// The stage's window, then its attack.
bool StoryMapWalk::attackStage() {
    const entities::StoryTpl* story = entities::TemplateLoader::getInstance()->findStory(kStory);
    auto* window = story ? ui::story::StoryDropWindow::open(*story) : nullptr;
    if (!window) return false;
    engine::log("demo: story stage \"%s\": attack", window->getTitleLabel()->getText().c_str());
    picture("stage");
    TouchInput::tapNode(window->getAttackItem());
    return true;
}

// An attack above the army's level asks first. The map's script starts its entry dialogue a
// moment after the map shows.
bool StoryMapWalk::onMap() {
    if (auto* box = SceneWalk::shown<ui::TipBox>()) {
        engine::log("demo: the stage asks to confirm the attack above the army's level");
        picture("confirm");
        TouchInput::tapNode(box->getConfirmButton());
        return false;
    }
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

// The monsters hold still again: the box is walked to in peace. The lost fight's advice panel
// comes from the popup queue once the map is back: its OK closes it.
bool StoryMapWalk::backOnMap() {
    scene::map::Stage* on = stage();
    auto* advice = SceneWalk::shown<scene::map::GameFailAnalysis>();
    if (!on || !on->findUnit(kPrizeBox) || !advice) return false;
    on->setAiEnabled(false);
    engine::log("demo: back on the story's map, the wolf %s; the advice: \"%s\"",
                on->findUnit(kWolf) ? "still there" : "gone", advice->getAdviceLabel()->getText().c_str());
    picture("advice");
    TouchInput::tapNode(engine::testing::findByTag(advice, scene::map::GameFailAnalysis::kConfirmTag));
    return true;
}

bool StoryMapWalk::openBox() {
    scene::map::Stage* on = stage();
    if (!on || SceneWalk::shown<scene::map::GameFailAnalysis>()) return false;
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
