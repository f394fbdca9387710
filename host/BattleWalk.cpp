#include "BattleWalk.h"

#include "BattleCamera.h"

#include "dal/Game.h"
#include "dal/Map.h"
#include "engine/Log.h"
#include "entities/MapInfo.h"
#include "entities/MapSettlementInfo.h"
#include "entities/MapTpl.h"
#include "entities/MapUnitMonsterInfo.h"
#include "entities/MapUnitMonsterTpl.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "scene/game/GameScene.h"

void BattleWalk::start(const Done& done) {
    done_ = done;
    dal::Map* map = dal::gMap;
    if (!map->mapInfo) return finish("no map entered");
    const std::uint32_t monster = firstMonster();
    engine::log("demo: on map %u with %zu units", map->mapInfo->map->mapId, map->units.size());
    if (monster == 0) return finish("no monster on the map");
    // The battle scene waits for its battle; the start restarts its field.
    engine::Director::getInstance()->replaceScene(scene::GameScene::scene(1));
    if (!screenshots_.empty()) camera_ = shared::Retainer(BattleCamera::create(screenshots_));
    dal::gGame->gameStopEvent.once(shared::bind_observer(&BattleWalk::onGameStop, this, observer_));
    map->settlementEvent.once(shared::bind_observer(&BattleWalk::onSettlement, this, observer_));
    map->mapPassEvent.once(shared::bind_observer(&BattleWalk::onPass, this, observer_));
    engine::log("demo: attacking monster unit %u", monster);
    map->interact(monster);
}

std::uint32_t BattleWalk::firstMonster() {
    for (const auto& [id, unit] : dal::gMap->units) {
        const entities::MapUnitMonsterInfo* monster = unit->toMonster();
        if (monster && monster->tpl && !monster->tpl->isNpc) return id;
    }
    return 0;
}

void BattleWalk::onGameStop(entities::TeamType winner, bool win, const std::vector<entities::DropItem>& drops) {
    engine::log("demo: the battle stopped, team %u won, %s, %zu drops", static_cast<unsigned>(winner), win ? "won" : "lost",
                drops.size());
    stopped_ = true;
    finishOnceBoth();
}

void BattleWalk::onSettlement() {
    const entities::MapSettlementInfo* settlement = dal::gMap->settlement;
    engine::log("demo: settlement grade %u, %u experience", static_cast<unsigned>(settlement->grade), settlement->experience);
}

void BattleWalk::onPass() {
    passed_ = true;
    finishOnceBoth();
}

void BattleWalk::finishOnceBoth() {
    if (stopped_ && passed_) finish("battle played, map passed");
}

void BattleWalk::finish(const char* outcome) {
    if (!done_) return;
    Done done = done_;  // copying moves it out: called once
    done(outcome);
}
