#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "dal/Game.h"
#include "entities/DropItem.h"
#include "entities/ItemTpl.h"
#include "scene/game/UISettlement.h"
#include "shared/AutoObserver.h"
#include "shared/function.h"

namespace support {

// The stop of the battle the scene plays, watched from its creation on.
struct BattleStop {
    using Listed = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
    BattleStop() { dal::gGame->gameStopEvent.attach(shared::bind_observer(&BattleStop::onStop, this, observer)); }
    void onStop(entities::TeamType, bool won, const std::vector<entities::DropItem>& drops) {
        stopped = true;
        win = won;
        for (const entities::DropItem& drop : drops)
            if (drop.tpl && scene::game::UISettlement::isListed(drop.tpl->tplid)) listed.emplace_back(drop.tpl->tplid, drop.count);
    }
    bool stopped = false;
    bool win = false;
    // The drops the settlement lists, as (template id, count).
    Listed listed;
    shared::AutoObserver observer;
};

}  // namespace support
