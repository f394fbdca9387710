#pragma once

#include <cstdint>

#include "ModeWalk.h"

// A maze floor by touches: the city's maze building opens the maze window, its start (without a
// key) enters the run's map with the floor's monster, the monster touched fights, the battle plays
// to its settlement, the run's map comes back on the next floor with its monster, and the exit,
// confirmed, leads back to the city. Each step leaves a picture.
class MazeWalk : public ModeWalk {
public:
    static MazeWalk* create();
    MazeWalk() : ModeWalk("maze") {}

private:
    Beat takeStep(int index) override;
    const char* walked() const override { return "maze walked"; }
    bool openMaze();
    bool startRun();
    bool onFloor();
    bool touchMonster();
    bool nextFloor();

    std::uint16_t floor_ = 0;
};
