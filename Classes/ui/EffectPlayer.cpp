/*
 * A player is a node that starts its effect during init, stays on the running scene for the given
 * seconds and then removes itself. The count of live players, kept by constructor and destructor,
 * ties overlapping players together: the destruction that brings it to zero resumes the music.
 */
#include "ui/EffectPlayer.h"

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace ui {

namespace {

int livePlayerCount = 0;

}  // namespace

EffectPlayer::EffectPlayer() { ++livePlayerCount; }

EffectPlayer::~EffectPlayer() {
    if (--livePlayerCount == 0) engine::Audio::getInstance()->resumeMusic();
}

int EffectPlayer::getLivePlayerCount() { return livePlayerCount; }

void EffectPlayer::play(const char* file, float seconds) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (running == nullptr) {
        // A null must not reach %s, so it is logged as an empty name.
        engine::log("effect player: no running scene, %s not played", file ? file : "");
        return;
    }
    auto* player = new EffectPlayer();
    if (!player->initWithFile(file, seconds)) {
        // Deleting also takes back the count its constructor added.
        delete player;
        return;
    }
    player->autorelease();
    running->addChild(player);
}

bool EffectPlayer::initWithFile(const char* file, float seconds) {
    if (!engine::Node::init()) return false;
    engine::Audio* audio = engine::Audio::getInstance();
    if (audio->isMusicPlaying()) audio->pauseMusic();
    audio->playEffect(file ? file : "");
    runAction(engine::Sequence::create(engine::Delay::create(seconds),
                                       engine::CallFunction::create(this, &EffectPlayer::remove)));
    return true;
}

void EffectPlayer::remove() {
    stopAllActions();
    removeFromParent();
}

}  // namespace ui
