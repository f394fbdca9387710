/*
 * Shows the progress of a battle through up to two looping effects at the top right, replaced by a
 * line of text from wave 3 on. onWaveChange reads the wave numbers from dal::gGame and adjusts the
 * nodes to them; it runs on each wave event and once from init. The member pointers double as
 * state: null means the node is not there, and onRestart brings all three back to that.
 */
#include "scene/game/UIWave.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Game.h"
#include "engine/Animate.h"
#include "engine/AnimationCache.h"
#include "engine/Director.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "scene/game/Game.h"

namespace scene::game {

namespace {

constexpr float EffectTop = 50;
constexpr float FirstRight = 80;
constexpr float SecondRight = 170;
constexpr float TextTop = 170;
constexpr float TextRight = 5;

}  // namespace

UIWave* UIWave::create(Game& field) { return engine::createAutoreleased<UIWave>(field); }

bool UIWave::init(Game& field) {
    if (!engine::Node::init()) return false;
    field_ = &field;
    if (dal::gGame) dal::gGame->waveUpdateEvent.attach(shared::bind_observer(&UIWave::onWaveChange, this, observer_));
    field.restartEvent.attach(shared::bind_observer(&UIWave::onRestart, this, observer_));
    // The first call draws a wave that was already set before the observer was attached.
    onWaveChange();
    return true;
}

engine::Sprite* UIWave::addEffect(float x, float y) {
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    cache->addAnimationFile("effect/ui/boci.animate.plist");
    engine::Sprite* effect = engine::Sprite::create();
    if (engine::Animation* animation = cache->animationByName("effect/ui/boci")) {
        effect->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    }
    effect->setPosition(engine::Point(x, y));
    addChild(effect);
    return effect;
}

// Takes the pointer by reference to null the member itself, so that the next wave 1 creates the
// effect anew.
void UIWave::drop(engine::Sprite*& effect) {
    if (effect) effect->removeFromParent();
    effect = nullptr;
}

void UIWave::onRestart() {
    drop(first_);
    drop(second_);
    if (text_) text_->removeFromParent();
    text_ = nullptr;
}

void UIWave::onWaveChange() {
    const dal::Game* game = dal::gGame;
    // Wave 0 and battles of a single wave change nothing here.
    if (game == nullptr || game->currentWave == 0 || game->totalWave < 2) return;
    SpriteFrameMgr::getInstance()->cleanupAnimationInPendingList();
    const engine::Size window = engine::Director::getInstance()->getWindowSize();
    const unsigned wave = game->currentWave;
    // Both effects stand during wave 1, the right one alone during wave 2. The null tests keep a
    // repeated event from adding duplicates.
    if (wave == 1) {
        if (first_ == nullptr) first_ = addEffect(window.width - FirstRight, window.height - EffectTop);
        if (second_ == nullptr) second_ = addEffect(window.width - SecondRight, window.height - EffectTop);
        return;
    }
    if (wave == 2) return drop(second_);
    drop(first_);
    const std::string text = GameUtils::formatLocalized("game.wave", "dd", static_cast<int>(wave), static_cast<int>(game->totalWave));
    if (text_ == nullptr) {
        text_ = engine::Label::create(text, "HelveticaNeue", 16);
        addChild(text_);
    } else {
        text_->setText(text);
    }
    // Placed after the text is set, because its width moves the centre: 60 wide in a 960 window
    // gives x = 960 - 30 - 5 = 925.
    text_->setPosition(engine::Point(window.width - text_->getContentSize().width / 2 - TextRight, window.height - TextTop));
}

}  // namespace scene::game
