#pragma once

#include <cstdint>

#include "ModeWalk.h"

// The capture mode by touches: the city's slave building opens the slave window, its empty cage
// the capture window, a listed player's catch starts the fight, the battle plays to its settlement
// and back to the city; the slave window opened again shows the player caged, whose cage opens the
// interaction window, where the gold interaction pays into the wallet. Each step leaves a picture.
class CaptureWalk : public ModeWalk {
public:
    static CaptureWalk* create();
    CaptureWalk() : ModeWalk("capture") {}

private:
    Beat takeStep(int index) override;
    const char* walked() const override { return "capture mode walked"; }
    bool openSlaves();
    bool openEmptyCage();
    bool catchPlayer();
    bool backInCity();
    bool caged();
    bool interact();
    bool interacted();
    bool close();

    int cage_ = -1;
    std::uint32_t caught_ = 0;
    std::uint32_t gold_ = 0;
};
