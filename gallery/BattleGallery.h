#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "GalleryScreen.h"

namespace dal {
class FrontServer;
}

namespace scene {
class GameScene;
}

// Draws the battle's heads-up display over the battle scene, the server's replies fed straight into
// the session: the spell bar casting and cooling, the wave text with the boss title mid-drain, and
// the guild battle's views (waiting, VS, fighting, the own hero down with the ready list and the
// kill ranking open, watching a fight).
class BattleGallery {
public:
    explicit BattleGallery(std::string outputFolder);

    // Every picture; false when one could not be drawn or written.
    bool writeAll();

private:
    bool spellBar();
    bool bossAndWave();
    bool guildViews();

    // The battle scene of that type on the screen, started when the session runs a battle.
    scene::GameScene* openScene(int type);
    // A fight of that type: its start, the own hero (with its bar of six slots) unless watching,
    // wolves against it, and the ready notice; the creatures stand at their grids after it.
    scene::GameScene* startFight(int type, bool withHero);
    void feedStart(int type);
    void feedHero();
    void feedMonster(std::uint8_t team, std::uint16_t grid, std::uint32_t monsterId, std::uint32_t maxHp);
    // The guild team: five waiting (the own one second) and seven fallen or fighting.
    void feedGuildTeam();
    void feedWave(std::uint8_t current, std::uint8_t count);

    GalleryScreen screen;
    engine::Scene* scene = nullptr;
    dal::FrontServer* session = nullptr;
};
