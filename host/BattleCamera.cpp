/*
 * Polls the running battle and recognises its moments from the state of the field, with no events
 * from the battle itself. look() takes the spell and darkening pictures on sight, while entry, new
 * wave and victory each wait on a small clock so that the motion has developed. take() draws the
 * whole scene and keeps each moment to one picture.
 */
#include "BattleCamera.h"

#include "dal/Game.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "scene/game/Game.h"
#include "scene/game/GameScene.h"
#include "scene/game/spell/SpriteWithDeep.h"
#include "testing/DrawHooks.h"
#include "testing/NodeQueries.h"

namespace {

// Indexed by Moment, so the order must match the enum.
constexpr const char* MomentNames[] = {"entry", "spell-in-flight", "ultimate-darkening", "new-wave", "victory"};
constexpr float EntryAfter = 0.5f;   // the born rushes have ended
constexpr float PoseAfter = 0.6f;    // the victory poses are under way
constexpr float WaveAfter = 0.3f;    // the new wave rushes in

scene::game::Game* runningField() {
    auto* shell = engine::testing::findByType<scene::GameScene>(engine::Director::getInstance()->getRunningScene());
    return shell ? shell->getField() : nullptr;
}

bool darkened(scene::game::Game& field) {
    for (engine::Node* child : field.getChildren()) {
        if (child->getZOrder() == scene::game::Game::DarkZ) return true;
    }
    return false;
}

}  // namespace

BattleCamera* BattleCamera::create(const std::string& folder) {
    auto* camera = new BattleCamera();
    camera->folder_ = folder;
    engine::Director::getInstance()->getScheduler()->schedule(camera, &BattleCamera::look, kLookInterval, false);
    return engine::autoreleased(camera);
}

// The scheduler must not call look() on a destroyed camera.
BattleCamera::~BattleCamera() { engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this); }

void BattleCamera::look(float dt) {
    scene::game::Game* field = runningField();
    // The battle clock stands still until creatures are on the field, so loading time does not
    // count towards the entry picture.
    if (field == nullptr || field->creatures.empty()) return;
    battleTime_ += dt;
    if (battleTime_ >= EntryAfter) take(Entry);
    if (!engine::testing::findAll<scene::game::spell::SpriteWithDeep>(field).empty()) take(SpellInFlight);
    if (darkened(*field)) take(Darkening);
    const unsigned wave = dal::gGame ? dal::gGame->currentWave : 0;
    // wave_ starts at 1, so the opening wave is no new one. Wave 2 sets the clock from -1 (not
    // running) to 0, and at 0.05 s a look the picture follows about six looks later.
    if (wave > wave_) {
        wave_ = wave;
        waveTime_ = 0;
    }
    if (waveTime_ >= 0 && (waveTime_ += dt) >= WaveAfter) take(NewWave);
    // The clock starts only for a won battle, so a lost one leaves no victory picture.
    if (field->stopped && field->win && stoppedTime_ < 0) stoppedTime_ = 0;
    if (stoppedTime_ >= 0 && (stoppedTime_ += dt) >= PoseAfter) take(Victory);
}

void BattleCamera::take(Moment moment) {
    if (taken_[moment]) return;
    // Set before drawing, so a picture that fails is logged once and not tried again at every
    // look.
    taken_[moment] = true;
    const engine::Size size = engine::Director::getInstance()->getWindowSize();
    engine::Image* picture =
        engine::testing::drawSubtree(engine::Director::getInstance()->getRunningScene(), engine::Rect(0, 0, size.width, size.height));
    const std::string path = folder_ + "/battle-" + std::to_string(moment + 1) + "-" + MomentNames[moment] + ".png";
    if (picture && picture->saveToFile(path)) {
        engine::log("demo: battle picture %s", path.c_str());
    } else {
        engine::log("demo: the battle picture %s could not be written", path.c_str());
    }
}
