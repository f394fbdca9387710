#pragma once

#include <array>

#include "engine/Node.h"
#include "scene/game/CreatureWatch.h"
#include "shared/AutoObserver.h"

namespace engine {
class Sprite;
}

namespace scene::game {

class BossHpSingleBar;
class Creature;
class Game;
class Monster;

// The boss's portrait and hit points at the top right, in three stacked bars that drain from the
// top one down. It holds the boss only while the boss lives.
class UIBossTitle : public engine::Node {
public:
    static constexpr unsigned char BarCount = 3;
    static constexpr float Third = 33.333332f;

    static UIBossTitle* create(Game& field);
    using engine::Node::init;
    bool init(Game& field);

    void tryBindToBoss();
    // A new start: hidden until the next boss.
    void onRestart();
    void onBossHpChange(Creature* creature);
    void onHpBarEndToBrank(unsigned char tag);
    // Percent of a maximum, clamped to 0..100; a maximum of 0 is empty.
    static float percentOf(std::uint32_t hp, std::uint32_t maxHp);

    Game* getField() const { return field_; }
    Monster* getBoss() const;
    BossHpSingleBar* getBar(unsigned char index) const { return bars_[index]; }
    unsigned char getCurrentThird() const { return third_; }
    float getPercentInThird() const { return percentInThird_; }
    engine::Sprite* getPortrait() const { return portrait_; }
    engine::Sprite* getBackground() const { return background_; }

private:
    // From index `from` down: the first bar to drain this time.
    void drainFrom(int from);

    Game* field_ = nullptr;
    engine::Sprite* portrait_ = nullptr;
    engine::Sprite* background_ = nullptr;
    std::array<BossHpSingleBar*, BarCount> bars_{};
    BossHpSingleBar* draining_ = nullptr;
    unsigned char third_ = BarCount - 1;
    float percentInThird_ = 100;
    CreatureWatch boss_;
    shared::AutoObserver observer_;
};

}  // namespace scene::game
