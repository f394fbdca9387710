#pragma once
// The battle scene's bench: logged in past the tutorial on the forest story map, the battle art and scripts of the
// sample data found, and the battle scene running. A test starts a sample battle by the server's
// "battle" command (or by attacking the map's wolf, unit 21) and plays it on the test clock.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/ServiceFixture.h"

namespace entities {
class GameCreatureInfo;
}

namespace scene::game {
class Creature;
class Game;
}  // namespace scene::game

namespace scenetest {

class BattleBench : public support::ServiceFixture {
public:
    static double now();

protected:
    std::string startState() const override;
    void SetUp() override;
    void TearDown() override;

    // The running battle scene's field (opened now when none runs).
    scene::game::Game* field();
    void openScene(int defaultType);
    // The sample battle of that type, started by the server.
    void startBattle(int type, int winner = 1, const std::string& extra = "");
    // Frames of the pump's interval until done holds; false after the seconds of test time.
    bool playUntil(const std::function<bool()>& done, double seconds = 60);
    // Steps of 0.01 s (no server traffic is read meanwhile).
    void tick(int steps);
    scene::game::Creature* at(std::uint32_t team, std::uint32_t grid);
    // An arena fight started by the server's packets alone, with the own hero on team 1 grid 1,
    // wolves on team 1 grids 2 and 4 and team 2 grids 1, 2 and 4, standing at their grids.
    void placeCreatures();
    // Holds the field's 0.01 s tick while the packets arrive, so that a test steps it itself; the
    // requests sent before.
    std::vector<std::string> deliverHeld(const std::string& messages);
    // Requests of that opcode among those given.
    static int countOf(const std::vector<std::string>& requests, int opcode);
};

}  // namespace scenetest
