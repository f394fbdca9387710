/*
 * Runs the battle field by turning the battle service's events into creatures on team and grid
 * slots, buff ticks, queued spells and the end of the fight. A regular tick asks the service for
 * its next turn command unless a pause between turns is running. When a turn begins, the acting
 * side's creatures start their spells, and spells that did not start are applied at once. Running
 * spells are counted off the current turn as they finish or time out. The end goes through delayed
 * steps to settlement and leaving, which a restart has to cancel before it rebuilds the state.
 */
#include "scene/game/Game.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>

#include "dal/Game.h"
#include "dal/Map.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/FrameCache.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "SpriteFrameMgr.h"
#include "entities/GameCommandTurn.h"
#include "entities/GameCreatureInfo.h"
#include "entities/GameCreatureMonsterInfo.h"
#include "entities/GameCreaturePlayerInfo.h"
#include "entities/GameCreatureSoldierInfo.h"
#include "entities/GameInfo.h"
#include "entities/GameSpellInfo.h"
#include "entities/SpellTpl.h"
#include "entities/ArmyTpl.h"
#include "entities/MapInfo.h"
#include "entities/MapTpl.h"
#include "entities/MonsterTpl.h"
#include "entities/NoviceGameInfo.h"
#include "entities/StoryGameInfo.h"
#include "navmesh/MapData.h"
#include "scene/MessageQueue.h"
#include "scene/SceneMgr.h"
#include "scene/game/Creature.h"
#include "scene/game/GameScript.h"
#include "scene/game/Monster.h"
#include "scene/game/Player.h"
#include "scene/game/Shake.h"
#include "scene/game/Soldier.h"
#include "scene/game/Spell.h"
#include "scene/game/UIGlobalDamageRate.h"
#include "scene/game/UISettlement.h"
#include "shared/Retainer.h"
#include "ui/EffectPlayer.h"
#include "ui/activeext/ReopenMessage.h"

namespace scene::game {

namespace {

// Places of the right-hand team, indexed by the bit number of the grid; gridToPosition mirrors x
// for TEAM_1. The first three entries form the column nearer the middle, the last three stand 123
// further out at the same heights.
constexpr std::array<engine::Point, 6> GridPositions = {
    engine::Point(195, -98), engine::Point(235, -176), engine::Point(275, -254),
    engine::Point(318, -98), engine::Point(358, -176), engine::Point(398, -254),
};
// Keeps the paths built from a name inside their 256-byte buffers: "effect/" and ".animate.plist"
// add 21 characters, so the longest is 221 plus the terminator.
constexpr std::size_t MaxNameLength = 200;

// Accepts just 1, 2, 4, 8, 16 and 32, so that countr_zero yields 0 to 5 and stays inside
// GridPositions.
bool oneGridBit(std::uint32_t grid) { return grid != 0 && grid <= 32 && std::has_single_bit(grid); }

// Some game types have a fixed background; the others take the one of the current map's mesh, or
// "01" when a link of that chain is null or the name is not plain. The result may point into the
// map template's string, so use it at once.
const char* backgroundName(entities::GameType type) {
    switch (static_cast<std::uint32_t>(type)) {
        case 5: return "migong";
        case 6:
        case 9:
        case 11: return "arena";
        case 4: return "01";
        default: break;
    }
    const dal::Map* map = dal::gMap;
    const entities::MapTpl* tpl = map && map->mapInfo ? map->mapInfo->map : nullptr;
    if (tpl == nullptr || tpl->mesh == nullptr || !Game::isPlainName(tpl->mesh->background)) return "01";
    return tpl->mesh->background.c_str();
}

}  // namespace

Game* Game::createWithDefaultType(entities::GameType type) {
    auto* game = new Game();
    // A failed init deletes the object directly, because it has not been given to the autorelease
    // pool yet.
    if (!game->initWithDefaultType(type)) {
        delete game;
        return nullptr;
    }
    return engine::autoreleased(game);
}

Game::~Game() {
    clearAll();
    // clearAll leaves the turn's spell records alone, so their references are given back here.
    releaseTurnSpells();
}

bool Game::initWithDefaultType(entities::GameType type) {
    if (!engine::Layer::init()) return false;
    // The slots must exist before the service's handlers are attached, and dressForType needs
    // gameType to be set.
    reset();
    gameType = type;
    dressForType();
    attachToService();
    if (dal::gGame && dal::gGame->gameInfo) delayInit(0);
    schedule(&Game::checkTurnQueue, TickInterval);
    return true;
}

// Called once, from init. A restart keeps these handlers, so attaching again there would run each
// of them twice per event.
void Game::attachToService() {
    dal::Game* game = dal::gGame;
    if (game == nullptr) return;
    game->creatureAddEvent.attach(shared::bind_observer(&Game::onCreatureAdd, this, observer_));
    game->creaturePosEvent.attach(shared::bind_observer(&Game::onCreaturePosUpdate, this, observer_));
    game->invokeSpellEvent.attach(shared::bind_observer(&Game::onInvokeSpell, this, observer_));
    game->turnBeginEvent.attach(shared::bind_observer(&Game::onTurnBegin, this, observer_));
    game->turnEndEvent.attach(shared::bind_observer(&Game::onTurnEnd, this, observer_));
    game->gameStopEvent.attach(shared::bind_observer(&Game::onGameStop, this, observer_));
    game->castSpellEvent.attach(shared::bind_observer(&Game::onCastSpell, this, observer_));
    game->invokeBuffEvent.attach(shared::bind_observer(&Game::onInvokeBuff, this, observer_));
    game->removeBuffEvent.attach(shared::bind_observer(&Game::onRemoveBuff, this, observer_));
    game->waveUpdateEvent.attach(shared::bind_observer(&Game::onGameWaveUpdate, this, observer_));
}

// Also runs on a restart, hence the removal of the old background and damage display first. The
// display's pointer is cleared because just two game types create a new one.
void Game::dressForType() {
    if (background) background->removeFromParent();
    char file[256];
    std::snprintf(file, sizeof file, "map/game/%s.pvr.ccz", backgroundName(gameType));
    background = createSprite(file);
    addChild(background, BackgroundZ);
    if (damageRate_) damageRate_->removeFromParent();
    damageRate_ = nullptr;
    if (gameType == 11 || gameType == 6) {
        damageRate_ = UIGlobalDamageRate::create();
        damageRate_->setPosition(engine::Point(0, 200));
        addChild(damageRate_);
    }
}

void Game::onEnter() {
    engine::Layer::onEnter();
    // The resting height of the layer, from which shake starts and to which restartGame returns
    // it.
    baseY = getPositionY();
}

// Overwrites the pointers without releasing what they held, so on a used field clearAll has to run
// first. The turn's spell records, the game type and the scheduled steps are not touched.
void Game::reset() {
    actingTeam = entities::TEAM_1;
    hero = nullptr;
    boss = nullptr;
    stopped = false;
    win = false;
    script = nullptr;
    settlement = nullptr;
    removed = engine::Array::create();
    removed->retain();
    creatures.assign(SlotCount, nullptr);
    turnDelay = 0;
    turnElapsed_ = 0;
    turnRunning_ = false;
}

void Game::clearAll() {
    // Spells first: they end without calling back, so nothing outlives the field.
    std::vector<Spell*> spells;
    // Emptying the member before the walk means a late onSpellPlayFinish finds no entry and cannot
    // release a spell a second time.
    spells.swap(playing_);
    for (Spell* spell : spells) {
        spell->abandon();
        spell->release();
    }
    for (Creature*& creature : creatures) {
        if (creature == nullptr) continue;
        creature->removeFromParent();
        creature->release();
        creature = nullptr;
    }
    // Leaves no slots at all: findCreature copes by checking the size, but replaceCreature indexes
    // directly, so reset has to restore the slots before creatures arrive.
    creatures.clear();
    if (settlement) settlement->removeFromParent();
    settlement = nullptr;
    if (script) script->release();
    script = nullptr;
    if (removed) {
        for (engine::Object* o : *removed) static_cast<Creature*>(o)->removeFromParent();
        removed->release();
    }
    removed = nullptr;
    hero = nullptr;
    boss = nullptr;
}

// The first team takes slots 0 to 5 and the second 6 to 11: grid 4 is bit 2, which gives slot 2 or
// slot 8. Another team, or a grid without exactly one valid bit, is logged and gives no slot.
std::optional<std::size_t> Game::gridToIndex(std::uint32_t team, std::uint32_t grid) {
    if ((team != entities::TEAM_1 && team != entities::TEAM_2) || !oneGridBit(grid)) {
        engine::log("battle: team %u grid %u names no slot", team, grid);
        return std::nullopt;
    }
    const auto bit = static_cast<std::size_t>(std::countr_zero(grid));
    return team == entities::TEAM_1 ? bit : bit + 6;
}

// Grid 2 is bit 1, so it gives (235, -176), or (-235, -176) for TEAM_1. A bad grid gives a default
// point, and a team other than TEAM_1 is not checked but placed on the right.
engine::Point Game::gridToPosition(std::uint32_t team, std::uint32_t grid) {
    if (!oneGridBit(grid)) return engine::Point();
    const engine::Point p = GridPositions[static_cast<std::size_t>(std::countr_zero(grid))];
    return team == entities::TEAM_1 ? engine::Point(-p.x, p.y) : p;
}

// Grid 2 is the middle place of the nearer column and stands for the whole team.
engine::Point Game::getTeamCenterPosition(std::uint32_t team) const { return gridToPosition(team, 2); }

// Looks among the cached frames first, then for a file, and ends with a blank sprite, as
// dressForType uses the result without a null check.
engine::Sprite* Game::createSprite(const std::string& name) {
    if (engine::SpriteFrame* frame = engine::FrameCache::getInstance()->find(name)) return engine::Sprite::createWithFrame(frame);
    engine::Sprite* sprite = engine::Sprite::create(name);
    return sprite ? sprite : engine::Sprite::create();
}

// Guards names that are put into file paths: no leading slash, no "..", no backslash, no control
// characters. Slashes further in are allowed. The cast to unsigned char keeps bytes above 0x7F
// from counting as negative and being refused.
bool Game::isPlainName(const std::string& name) {
    if (name.empty() || name.size() > MaxNameLength || name.front() == '/') return false;
    if (name.find("..") != std::string::npos || name.find('\\') != std::string::npos) return false;
    return std::none_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

void Game::onCreatureAdd(entities::GameCreatureInfo* info) {
    switch (info->creatureType) {
        case entities::CREATURE_MONSTER: {
            Creature* monster = createMonster(info->toMonster());
            replaceCreature(monster);
            if (monster && info->toMonster()->monster->boss) {
                boss = monster->toMonster();
                bossEvent.trigger();
            }
            break;
        }
        case entities::CREATURE_SOLDIER: replaceCreature(createSoldier(info->toSoldier())); break;
        case entities::CREATURE_PLAYER: {
            Creature* player = createPlayer(info->toPlayer());
            if (player && info->toPlayer()->publicInfo.self) {
                hero = player->toPlayer();
                // Fires before the slot is filled: a handler can read hero, while findCreature
                // still gives the slot's earlier occupant. The boss event, by contrast, fires
                // after placement.
                heroEvent.trigger();
            }
            replaceCreature(player);
            break;
        }
        default: break;
    }
}

Creature* Game::createMonster(entities::GameCreatureMonsterInfo* info) { return Monster::createWithMonsterInfo(*this, info); }

Creature* Game::createSoldier(entities::GameCreatureSoldierInfo* info) { return Soldier::createWithSoldierInfo(*this, info); }

Creature* Game::createPlayer(entities::GameCreaturePlayerInfo* info) { return Player::createWithPlayerInfo(*this, info); }

// Puts a creature into the slot named by its record and moves an earlier occupant out. Null is
// accepted, so results of the create methods can be passed on unchecked.
void Game::replaceCreature(Creature* creature) {
    if (creature == nullptr) return;
    entities::GameCreatureInfo* info = creature->getInfo();
    const auto slot = gridToIndex(static_cast<std::uint32_t>(info->team), static_cast<std::uint32_t>(info->grid));
    if (!slot) return;
    if (Creature* old = creatures[*slot]) {
        old->removeFromParent();
        // Added to removed before the slot's reference is dropped, because clearAll still walks
        // that array later.
        removed->add(old);
        if (old == hero) hero = nullptr;
        if (old == boss) boss = nullptr;
        old->release();
    }
    // The slot's own reference; it is given back on replacement, in onCreatureRemove or in
    // clearAll.
    creature->retain();
    creatures[*slot] = creature;
    creature->bornRush(gridToPosition(static_cast<std::uint32_t>(info->team), static_cast<std::uint32_t>(info->grid)));
    addChild(creature);
}

// Moves the pointer between slots together with its reference, so the moving creature needs no
// retain or release. An occupant of the target slot is taken off the field, not swapped.
void Game::onCreaturePosUpdate(entities::TeamType team, entities::GameGridType from, entities::GameGridType to) {
    if (from == to) return engine::log("bad change grid, no change");
    const auto oldSlot = gridToIndex(team, from);
    const auto newSlot = gridToIndex(team, to);
    if (!oldSlot || !newSlot || creatures[*oldSlot] == nullptr) return engine::log("bad change creature pos..");
    Creature* moving = creatures[*oldSlot];
    creatures[*oldSlot] = nullptr;
    if (Creature* occupant = creatures[*newSlot]) {
        occupant->removeFromParent();
        removed->add(occupant);
        if (occupant == hero) hero = nullptr;
        if (occupant == boss) boss = nullptr;
        occupant->release();
    }
    creatures[*newSlot] = moving;
    moving->changeGrid(to, gridToPosition(team, to));
}

// Gives up the slot's reference only; taking the figure out of the scene is left to the caller.
void Game::onCreatureRemove(Creature* creature) {
    if (creature == boss) boss = nullptr;
    if (creature == hero) hero = nullptr;
    entities::GameCreatureInfo* info = creature->getInfo();
    const auto slot = gridToIndex(static_cast<std::uint32_t>(info->team), static_cast<std::uint32_t>(info->grid));
    // A creature already replaced in its slot has lost the slot's reference, so releasing it again
    // here would be one release too many.
    if (slot && creatures[*slot] == creature) {
        creatures[*slot] = nullptr;
        creature->release();
        return;
    }
    engine::log("%s : %s", "onCreatureRemove", "duplicate game creature ....");
}

Creature* Game::findCreature(std::uint32_t team, std::uint32_t grid) const {
    const auto slot = gridToIndex(team, grid);
    return slot && *slot < creatures.size() ? creatures[*slot] : nullptr;
}

// The top two bits of the mask are the team and the lower fourteen the grid: 0x4004 is team 1,
// grid 4. A mask with several grid bits finds nothing here; selectByMask handles those.
Creature* Game::selectOneByMask(std::uint16_t mask) const { return findCreature(mask >> 14, mask & 0x3FFF); }

// Collects one creature per grid bit, skipping empty slots: 0x8005 is team 2, grids 1 and 4. The
// team is checked up front so that a bad one is not logged again for each bit.
std::vector<Creature*> Game::selectByMask(std::uint16_t mask) const {
    std::vector<Creature*> found;
    const std::uint32_t team = mask >> 14;
    if (team != entities::TEAM_1 && team != entities::TEAM_2) return found;
    for (std::uint32_t bit = 1; bit <= 32; bit <<= 1) {
        if ((mask & bit) == 0) continue;
        if (Creature* creature = findCreature(team, bit)) found.push_back(creature);
    }
    return found;
}

// The signs of both amounts choose the kind of tick: hit points -30 with shown -50 remove 30 and
// display 50. A positive shown amount with 0 hit points still counts as healing, while opposite
// signs are logged and ignored.
void Game::onInvokeBuff(const entities::GameBuffInvokeInfo& info) {
    const auto hp = static_cast<std::int32_t>(info.hpAmount);
    const bool healing = info.shownAmount > 0 && hp >= 0;
    const bool damage = info.shownAmount <= 0 && hp <= 0;
    if (!healing && !damage) return engine::log("battle: buff tick with hit points and amount of other signs, ignored");
    for (Creature* creature : selectByMask(info.targetMask)) {
        if (healing) {
            creature->addHp(info.hpAmount, static_cast<std::uint32_t>(info.shownAmount), static_cast<entities::CureType>(1), 0);
        } else {
            // Negated in 64 bits, since the lowest 32-bit value has no positive counterpart in 32
            // bits.
            const auto loss = static_cast<std::uint32_t>(-static_cast<std::int64_t>(hp));
            const auto shown = static_cast<std::uint32_t>(-static_cast<std::int64_t>(info.shownAmount));
            creature->removeHp(loss, shown, static_cast<entities::DamageType>(1), false);
        }
    }
}

void Game::onRemoveBuff(std::uint16_t mask, entities::GameBuffType type) {
    Creature* creature = selectOneByMask(mask);
    if (creature == nullptr) return;
    // The record is changed before the figure is told. A buff missing from the record is logged,
    // yet the display is still refreshed.
    if (!creature->getInfo()->removeBuff(type)) {
        engine::log("bad buff when remove it, the data is not same with server data, checkit");
    }
    creature->onBuffRemove(type);
    creature->onBuffChange();
    engine::log("remove buff...");
}

// Concerns the casting pose of players alone; what the spell does arrives separately through
// onInvokeSpell.
void Game::onCastSpell(const entities::GameSpellCastInfo& info) {
    Creature* caster = selectOneByMask(info.casterMask);
    Player* player = caster ? caster->toPlayer() : nullptr;
    if (player && info.spell) player->onCastSpell(*info.spell, selectByMask(info.targetMask));
}

void Game::onInvokeSpell(entities::GameSpellInfo* spell) {
    // Held even when no caster is found, so that settleUnstartedSpells can still apply the spell's
    // actions when its turn begins.
    spell->retain();
    turnSpells_.push_back(spell);
    Creature* caster = selectOneByMask(spell->casterMask);
    if (caster == nullptr) return engine::log("bad spell data, no from");
    caster->getInfo()->pushSpell(spell);
}

void Game::preloadEffect(const std::string& name) {
    if (!isPlainName(name)) return;
    char file[256];
    std::snprintf(file, sizeof file, "effect/%s.animate.plist", name.c_str());
    // The set lets each name be loaded once per field, however often it is asked for.
    if (preloaded_.insert(name).second) engine::AnimationCache::getInstance()->addAnimationFile(file);
}

void Game::cleanupEffect(const std::string& name) {
    if (!isPlainName(name)) return;
    char file[256];
    std::snprintf(file, sizeof file, "effect/%s.animate.plist", name.c_str());
    SpriteFrameMgr::getInstance()->appendAnimationToBeCleanup(file);
}

// The cache key has no file extension, unlike the path used for preloading. The result is null for
// an unknown or refused name, so callers must check it.
engine::Animation* Game::createEffect(const std::string& name) {
    char key[256];
    std::snprintf(key, sizeof key, "effect/%s", isPlainName(name) ? name.c_str() : "");
    engine::Animation* animation = isPlainName(name) ? engine::AnimationCache::getInstance()->animationByName(key) : nullptr;
    if (animation == nullptr) engine::log("not found animate data when name=%s", key);
    return animation;
}

void Game::shake(float duration, float amplitude, float decay) {
    // Just one shake may move the layer at a time. The new one starts from baseY because the
    // stopped one may have left the layer off its resting height.
    stopActionByTag(Shake::Tag);
    engine::Action* action = Shake::create(duration, baseY, amplitude, decay);
    action->setTag(Shake::Tag);
    runAction(action);
}

void Game::darken(std::uint8_t opacity, float duration) {
    const engine::Size window = engine::Director::getInstance()->getWindowSize();
    engine::Sprite* sheet = engine::Sprite::create();
    sheet->setContentSize(engine::Size(window.width * 2, window.height * 2));
    sheet->setColor(engine::colours::black);
    sheet->setOpacity(opacity);
    addChild(sheet, DarkZ);
    sheet->runAction(engine::Sequence::create(engine::Delay::create(duration), engine::RemoveSelf::create()));
}

bool Game::getGuildState() const { return gameType == entities::GAME_GUILD && hero != nullptr; }

void Game::checkTurnQueue(float dt) {
    // The turn's clock also runs while turnDelay holds back the next command, so a stuck turn
    // still times out.
    if (turnRunning_) {
        turnElapsed_ += dt;
        if (turnElapsed_ >= SpellTimeout) finishOverdueSpells();
    }
    if (turnDelay > 0) {
        turnDelay -= dt;
        // Returns even on the tick that uses up the delay; the service is asked on the following
        // one.
        return;
    }
    if (dal::gGame) dal::gGame->tryExecuteTurnCommand();
}

void Game::onTurnBegin(std::uint16_t turn, entities::TeamType team) {
    engine::log("turnBegin =%u team=%u", static_cast<unsigned>(turn), static_cast<unsigned>(team));
    actingTeam = team;
    turnElapsed_ = 0;
    turnRunning_ = true;
    // Walks a copy, because a creature's turn may change the slots.
    const std::vector<Creature*> slots = creatures;
    for (Creature* creature : slots) {
        if (creature && creature->getTeam() == team) creature->onTurn(turn);
    }
    // Has to follow the onTurn calls: it treats a spell missing from playing_ as not started, so
    // run earlier it would apply spells that are about to play.
    settleUnstartedSpells(turn);
}

// Takes over all held records, applies those of this turn that have no running Spell, and releases
// every one. Records of another turn are released without being applied.
void Game::settleUnstartedSpells(std::uint16_t turn) {
    std::vector<entities::GameSpellInfo*> spells;
    spells.swap(turnSpells_);
    entities::GameCommandTurn* current = dal::gGame ? dal::gGame->getCurrentTurn() : nullptr;
    for (entities::GameSpellInfo* info : spells) {
        const bool started = std::any_of(playing_.begin(), playing_.end(), [&](Spell* s) { return s->getInfo() == info; });
        if (!started && info->turnNumber == turn) {
            engine::log("battle: spell %u of turn %u cannot play, applied at once", info->spell ? info->spell->spellId : 0u,
                        static_cast<unsigned>(turn));
            float delay = 0;
            for (const auto& action : info->actions) Spell::applyAction(*this, *action, nullptr, delay);
            // The caster's queue may still hold this record; without its actions it cannot take
            // effect twice.
            info->actions.clear();
            settleOwnCast(*info);
            // No Spell object will report this one through onSpellPlayFinish, so it is counted
            // here; otherwise the turn would go on waiting for it.
            if (current) current->spellPlayed();
        }
        info->release();
    }
}

// Takes the player's own hero through the invoke and finish steps of a cast that never played,
// provided it is casting this very spell. The local hero hides the member of that name.
void Game::settleOwnCast(const entities::GameSpellInfo& info) {
    const auto* spell = dynamic_cast<const entities::SpellTpl*>(info.spell);
    if (!spell) return;
    for (Creature* creature : creatures) {
        Player* hero = creature ? creature->toPlayer() : nullptr;
        if (!hero || !hero->isOwnHero() || hero->getCastingSpell() != spell->spellId) continue;
        hero->onInvokeSpell(*spell);
        hero->onFinishSpell(*spell);
    }
}

void Game::finishOverdueSpells() {
    // Cleared first so that the timeout strikes once per turn.
    turnRunning_ = false;
    engine::log("battle: turn still playing after %.0f s, its spells end now", static_cast<double>(SpellTimeout));
    // A copy, since a finishing spell can take itself out of playing_ through onSpellPlayFinish.
    const std::vector<Spell*> spells = playing_;
    for (Spell* spell : spells) spell->forceFinish();
    // Counts off whatever the forced spells did not, such as spells that never started. The loop
    // relies on spellPlayed lowering spellsToPlay.
    entities::GameCommandTurn* current = dal::gGame ? dal::gGame->getCurrentTurn() : nullptr;
    while (current && current->spellsToPlay > 0) current->spellPlayed();
}

void Game::onSpellStarted(Spell* spell) {
    // This reference belongs to playing_ and is given back in onSpellPlayFinish or clearAll.
    spell->retain();
    playing_.push_back(spell);
}

void Game::onSpellPlayFinish(Spell* spell) {
    auto it = std::find(playing_.begin(), playing_.end(), spell);
    // A spell that is no longer listed was already counted or cleared; going on would count it
    // twice and release it once too often.
    if (it == playing_.end()) return;
    playing_.erase(it);
    if (entities::GameCommandTurn* turn = dal::gGame ? dal::gGame->getCurrentTurn() : nullptr) turn->spellPlayed();
    spell->release();
}

// Reports each creature's health as a percentage, with an id whose source depends on its kind:
// monster id, army type or player uid. The caller must make sure that script is set.
void Game::reportHpToScript() {
    for (Creature* creature : creatures) {
        if (creature == nullptr) continue;
        entities::GameCreatureInfo* info = creature->getInfo();
        std::uint32_t id = 0;
        if (auto* monster = info->toMonster()) id = monster->monster->monsterId;
        if (auto* soldier = info->toSoldier()) id = static_cast<std::uint32_t>(soldier->army->type);
        if (auto* player = info->toPlayer()) id = player->uid;
        script->onCreateHpChange(static_cast<entities::CreatureType>(info->creatureType), id,
                                 Creature::percentOf(creature->getHp(), creature->getMaxHp()),
                                 static_cast<entities::TeamType>(info->team));
    }
}

void Game::onTurnEnd(std::uint16_t turn) {
    turnRunning_ = false;
    if (script && dal::gMap && dal::gMap->isTriggerStoryScript()) reportHpToScript();
    // Sent after the script has seen the hit points of the finished turn.
    if (dal::gGame) dal::gGame->turnEndReply(turn);
    // Added rather than assigned, so a pause still running is extended.
    turnDelay += TurnDelay;
    if (stopped) scheduleOnce(&Game::doStop, StopDelay);
}

void Game::onGameStop(entities::TeamType winnerTeam, bool won, const std::vector<entities::DropItem>& dropped) {
    // The result is stored before doStop, because the settlement reads it only after a delay.
    winner = winnerTeam;
    drops = dropped;
    win = won;
    stopped = true;
    doStop(0);
}

void Game::doStop(float) {
    // A call still scheduled when reset has begun a new fight finds stopped false and ends here.
    if (!stopped) return;
    scheduleOnce(&Game::showSettlementUI, SettlementDelay);
    const std::vector<Creature*> slots = creatures;
    for (Creature* creature : slots) {
        if (creature) creature->onGameStop(winner);
    }
}

void Game::showSettlementUI(float) {
    // doStop can run both when the game stops and after the last turn ends, so a settlement may
    // already be showing.
    if (settlement) settlement->removeFromParent();
    settlement = UISettlement::create(win, drops);
    addChild(settlement, SettlementZ);
    scheduleOnce(&Game::leaveGame, win ? WinLeaveDelay : LossLeaveDelay);
    if (win) {
        ui::EffectPlayer::play("sound/fight_win.mp3", 4.0f);
    } else {
        ui::EffectPlayer::play("sound/fight_fail.mp3", 3.0f);
        if ((gameType == 1 || gameType == 2) && dal::gGame) dal::gGame->gameFailEvent.trigger(gameType);
    }
    if (gameType == entities::GAME_RIVALRY) MessageQueue::getInstance()->pushMessage(ui::activeext::ReopenMessage::create());
}

void Game::leaveGame(float) {
    // Keeps the field alive to the end of this method, even if a leaveEvent handler drops the last
    // other reference.
    shared::Retainer self(this);
    leaveEvent.trigger();
    // A won guild fight keeps the layer, its background and its service handlers, and just empties
    // the field for the next opponents.
    if (gameType == entities::GAME_GUILD && win) {
        engine::log("battle: guild fight won, waiting for the next one");
        clearAll();
        reset();
        return;
    }
    SceneMgr::leaveGame();
}

// Left scheduled, these steps would end or close the battle that follows. The turn tick is not
// among them and keeps running.
void Game::cancelPendingSteps() {
    unschedule(&Game::doStop);
    unschedule(&Game::showSettlementUI);
    unschedule(&Game::leaveGame);
}

void Game::restartGame() {
    engine::log("Game::restartGame...............");
    cancelPendingSteps();
    stopAllActions();
    if (isRunning()) setPositionY(baseY);  // a shake stopped midway; not yet on screen, baseY is unknown
    clearAll();
    reset();
    releaseTurnSpells();
    // Handlers find an empty field here, with the previous game type still set.
    restartEvent.trigger();
    // Read again before dressForType, which picks the background and damage display by it.
    if (dal::gGame && dal::gGame->gameInfo) gameType = dal::gGame->gameInfo->gameType;
    dressForType();
    delayInit(0);
}

void Game::releaseTurnSpells() {
    for (entities::GameSpellInfo* info : turnSpells_) info->release();
    turnSpells_.clear();
}

// Only story and novice battles name a script; for the others script stays null, which onTurnEnd
// checks for. Without battle info nothing is loaded.
void Game::delayInit(float) {
    entities::GameInfo* info = dal::gGame ? dal::gGame->gameInfo.get() : nullptr;
    if (info == nullptr) return;
    std::string name;
    if (entities::StoryGameInfo* story = info->toStory()) name = story->text;
    if (entities::NoviceGameInfo* novice = info->toNovice()) name = novice->text;
    if (name.empty()) return;
    if (!isPlainName(name)) return engine::log("battle: script name is no plain name, missing");
    if (script) script->release();
    script = GameScript::create(*this);
    if (script == nullptr) return;
    // Balanced by the release in clearAll, or by the one above when another script is loaded.
    script->retain();
    script->loadScriptFile(name.c_str());
}

}  // namespace scene::game
