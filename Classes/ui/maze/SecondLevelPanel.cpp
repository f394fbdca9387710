/*
 * Supplies the second maze's tier table and best floor to the shared LevelPanel code, which does
 * the rest.
 */
#include "ui/maze/SecondLevelPanel.h"

#include <array>

#include "dal/Maze.h"
#include "entities/MazeInfo.h"

namespace ui::maze {

SecondLevelPanel* SecondLevelPanel::create() { return engine::createAutoreleased<SecondLevelPanel>(); }

bool SecondLevelPanel::init() {
    constexpr std::array<float, 6> rows{80, 20, -40, -100, -160, -220};
    std::vector<Tier> tiers;
    // Tag 3 becomes {3, 15, 15, -370, -40}: odd tags take the left column, even tags the right.
    for (int tag = 1; tag <= 6; ++tag)
        tiers.push_back({tag, 5u * unsigned(tag), 5u * unsigned(tag), tag % 2 ? -370.0f : -70.0f, rows[std::size_t(tag - 1)]});
    return initWithTiers("ui/maze/maze_level2_bg.png", 1, tiers);
}

unsigned SecondLevelPanel::bestStep() const { return dal::gMaze->maze2->bestFloor; }

}  // namespace ui::maze
