/*
 * Follows the field's boss and spreads its hit points over three bars, each worth a third of the
 * total. tryBindToBoss picks up the boss and subscribes to its hit points. onBossHpChange then
 * works out which bar the value falls in and how full that bar is, and drainFrom starts one bar.
 * When a bar runs empty, its event returns through onHpBarEndToBrank to start the next one down.
 */
#include "scene/game/UIBossTitle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/FrameCache.h"
#include "engine/Sprite.h"
#include "entities/GameCreatureMonsterInfo.h"
#include "entities/MonsterTpl.h"
#include "scene/game/BossHpSingleBar.h"
#include "scene/game/Game.h"
#include "scene/game/Monster.h"

namespace scene::game {

UIBossTitle* UIBossTitle::create(Game& field) { return engine::createAutoreleased<UIBossTitle>(field); }

bool UIBossTitle::init(Game& field) {
    if (!engine::Node::init()) return false;
    field_ = &field;
    background_ = Game::createSprite("scene/game/boss_bg.png");
    addChild(background_);
    for (unsigned i = 1; i <= BarCount; ++i) {
        char front[64];
        std::snprintf(front, sizeof front, "%s%u%s", "scene/game/boss_hp_inner", i, ".png");
        BossHpSingleBar* bar = BossHpSingleBar::createWithBarUrl(front, "scene/game/boss_hp_inner_bg.png");
        bar->reachBlankEvent.attach(shared::bind_observer(&UIBossTitle::onHpBarEndToBrank, this, observer_));
        // The tag equals the index in bars_, which onHpBarEndToBrank relies on to find the next
        // bar.
        addChild(bar, 0, static_cast<int>(i - 1));
        bars_[i - 1] = bar;
    }
    draining_ = bars_[BarCount - 1];
    field.bossEvent.attach(shared::bind_observer(&UIBossTitle::tryBindToBoss, this, observer_));
    field.restartEvent.attach(shared::bind_observer(&UIBossTitle::onRestart, this, observer_));
    setVisible(false);
    // A boss may already be on the field, and its bossEvent would then have passed before the
    // attach above.
    tryBindToBoss();
    return true;
}

float UIBossTitle::percentOf(std::uint32_t hp, std::uint32_t maxHp) {
    if (maxHp == 0) return 0;
    return std::clamp(static_cast<float>(hp) / static_cast<float>(maxHp) * 100.0f, 0.0f, 100.0f);
}

Monster* UIBossTitle::getBoss() const {
    Creature* boss = boss_.get();
    return boss ? boss->toMonster() : nullptr;
}

void UIBossTitle::onRestart() {
    setVisible(false);
    boss_.forget();
    if (portrait_) portrait_->removeFromParent();
    portrait_ = nullptr;
}

void UIBossTitle::tryBindToBoss() {
    Monster* boss = field_->boss;
    if (boss == nullptr) return;
    setVisible(true);
    // The old portrait goes before the lookup, so a boss without a cached picture shows none
    // rather than its predecessor's.
    if (portrait_) portrait_->removeFromParent();
    portrait_ = nullptr;
    const std::string& key = boss->getMonsterInfo().monster->resKey;
    const std::size_t slash = key.find('/');
    // The slash is kept: key "a/b" gives "scene/game/boss/b.png", while key "b" gives
    // "scene/game/bossb.png".
    const std::string name = "scene/game/boss" + (slash == std::string::npos ? key : key.substr(slash)) + ".png";
    if (engine::FrameCache::getInstance()->find(name)) {
        portrait_ = engine::Sprite::createWithFrameName(name);
        portrait_->setPosition(engine::Point(224, 1));
        addChild(portrait_);
    }
    // Must come before the attach below, which takes its binding from this watch.
    boss_.watch(boss);
    boss->hpEvent.attach(shared::bind_observer(&UIBossTitle::onBossHpChange, this, boss_.binding()));
    float percent = percentOf(boss->getHp(), boss->getMaxHp());
    if (percent == 100) percent = 99.99f;
    for (BossHpSingleBar* bar : bars_) bar->resetTo(percent);
    draining_ = bars_[BarCount - 1];
    third_ = BarCount - 1;
}

void UIBossTitle::onBossHpChange(Creature* creature) {
    Monster* boss = getBoss();
    if (boss == nullptr || creature != boss) return;
    draining_->stopAllActions();
    float percent = percentOf(boss->getHp(), boss->getMaxHp());
    if (percent == 100) percent = 99;
    // At 50 percent, 50 / 33.33 floors to bar 1, and (50 - 33.33) * 3 fills it to 50. The cap
    // keeps a value just under 100 from rounding up to index 3, past the last bar.
    third_ = static_cast<unsigned char>(std::min<float>(std::floor(percent / Third), BarCount - 1));
    percentInThird_ = (percent - static_cast<float>(third_) * Third) * 3;
    draining_ = bars_[third_];
    drainFrom(BarCount - 1);
}

void UIBossTitle::onHpBarEndToBrank(unsigned char tag) {
    if (tag == 0) return;
    drainFrom(tag - 1);
}

// Starts a single bar and returns. With third_ at 1 and bar 2 still visible, bar 2 drains to 0
// first; its blank event calls this with 1, which sets bar 1 to percentInThird_. Hidden bars above
// the target are skipped.
void UIBossTitle::drainFrom(int from) {
    for (int i = from; i >= 0; --i) {
        if (i <= third_) return bars_[third_]->setCurrentHpPercent(percentInThird_);
        if (bars_[static_cast<std::size_t>(i)]->isVisible()) return bars_[static_cast<std::size_t>(i)]->setCurrentHpPercent(0);
    }
}

}  // namespace scene::game
