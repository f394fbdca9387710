/*
 * Lists ten tiers in two columns for the base panel, which builds the buttons.
 */
#include "ui/maze/FirstLevelPanel.h"

#include "dal/Maze.h"
#include "entities/MazeInfo.h"

namespace ui::maze {

FirstLevelPanel* FirstLevelPanel::create() { return engine::createAutoreleased<FirstLevelPanel>(); }

bool FirstLevelPanel::init() {
    std::vector<Tier> tiers;
    // For i = 3 this gives step 40, enabled from step 30, in the right column at y = 90 - 85 = 5.
    for (int i = 0; i < 10; ++i)
        tiers.push_back({i, 10u * unsigned(i) + 10, 10u * unsigned(i), i % 2 ? -70.0f : -370.0f, 90.0f - 85.0f * float(i / 2)});
    return initWithTiers("ui/maze/maze_level1_bg.png", 0, tiers);
}

unsigned FirstLevelPanel::bestStep() const { return dal::gMaze->maze1->bestFloor; }

}  // namespace ui::maze
