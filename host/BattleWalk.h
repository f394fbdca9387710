#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "entities/DropItem.h"
#include "entities/GameEnums.h"

#include "shared/AutoObserver.h"
#include "shared/Retainer.h"
#include "shared/function.h"

// Until the map scene exists, the host plays the map the login entered: it attacks the first
// monster and plays the battle in the battle scene, logging the stop and the settlement.
class BattleWalk {
public:
    using Done = shared::function<void(const char*)>;

    // Done is called once with the outcome.
    void start(const Done& done);
    // Pictures of the battle's moments go there (none when empty).
    void setScreenshotFolder(const std::string& folder) { screenshots_ = folder; }

private:
    void onGameStop(entities::TeamType winner, bool win, const std::vector<entities::DropItem>& drops);
    void onSettlement();
    void onPass();
    // The stop plays from the queue, the settlement and the pass arrive apart: done after both.
    void finishOnceBoth();
    void finish(const char* outcome);
    // The first monster that is no NPC, 0 for none.
    static std::uint32_t firstMonster();

    Done done_;
    std::string screenshots_;
    shared::Retainer camera_;
    bool stopped_ = false;
    bool passed_ = false;
    shared::AutoObserver observer_;
};
