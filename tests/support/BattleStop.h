#pragma once

#include <vector>

#include "dal/Game.h"
#include "entities/DropItem.h"
#include "shared/AutoObserver.h"
#include "shared/function.h"

namespace support {

// The stop of the battle the scene plays, watched from its creation on.
struct BattleStop {
    BattleStop() { dal::gGame->gameStopEvent.attach(shared::bind_observer(&BattleStop::onStop, this, observer)); }
    void onStop(entities::TeamType, bool won, const std::vector<entities::DropItem>&) {
        stopped = true;
        win = won;
    }
    bool stopped = false;
    bool win = false;
    shared::AutoObserver observer;
};

}  // namespace support
