#pragma once

#include <string>

#include "ModeWalk.h"

// An arena fight to its result by touches: the city's arena building opens the arena window, the
// first opponent's challenge starts the fight, the battle plays to its settlement and back to the
// city, and the arena window opened again shows what the server settled (the place taken over, one
// challenge fewer, the cooldown), its log the fight first. Each step leaves a picture.
class ArenaWalk : public ModeWalk {
public:
    static ArenaWalk* create();
    ArenaWalk() : ModeWalk("arena") {}

private:
    Beat takeStep(int index) override;
    const char* walked() const override { return "arena walked"; }
    bool openArena();
    bool challenge();
    bool backInCity();
    bool settled();
    bool openLog();
    bool closeLog();

    std::string countBefore_;
};
