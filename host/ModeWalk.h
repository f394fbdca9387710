#pragma once

#include <cstddef>
#include <cstdint>

#include "StepWalk.h"

namespace scene::map {
class Stage;
}

// What the game mode walks share: the city's buildings tapped, the map's units touched, and the
// steps of a battle (its start, its settlement) and of a map's exit back to the city, each with
// its picture.
class ModeWalk : public StepWalk {
public:
    // A step whose window, answer, map or battle has not come by then ends the walk.
    static constexpr float kStepDeadlineSeconds = 60;

protected:
    explicit ModeWalk(const char* prefix) : StepWalk(prefix, kStepDeadlineSeconds) {}

    // The walk's step of that index in its table, taken.
    template <class Walk, std::size_t N>
    static Beat stepOf(Walk& walk, bool (Walk::*const (&steps)[N])(), int index) {
        if (index >= int(N)) return Beat::PastTheEnd;
        return (walk.*steps[index])() ? Beat::Taken : Beat::Waiting;
    }

    // The scene of that kind runs and no other is about to replace it.
    static bool sceneIs(int kind);
    // A tap on the city's building of that type (its window opens a moment later); false while the
    // city or the building does not show.
    static bool tapCityBuilding(std::uint32_t type);
    // The running map's stage once its own player stands on it, else null.
    static scene::map::Stage* stage();
    // A touch on the stage's unit: the player walks up to it and acts.
    static void tapUnit(scene::map::Stage* on, std::uint32_t unit);

    bool inFight();
    bool afterFight();
    // The map's exit button, then its confirmation.
    bool exitMap();
    bool confirmExit();
    bool inCity();
};
