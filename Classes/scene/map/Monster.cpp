/*
 * Drives monsters and NPCs by timer ticks over a small state machine. A monster goes from idle to
 * chase or straight to attack, and from a chase that leads too far back home to idle; an NPC goes
 * from idle to met and may then follow the player. Chase, attack and follow share the raw target
 * pointer, so forgetTarget() has to run before that player goes away. The AI ticks stop while the
 * stage's AI is off, but speech and following only need a loaded map.
 */
#include "scene/map/Monster.h"

#include <cmath>

#include "GameUtils.h"
#include "dal/Map.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "entities/MapUnitMonsterInfo.h"
#include "entities/MapUnitMonsterTpl.h"
#include "entities/MonsterTpl.h"
#include "scene/map/MapScript.h"
#include "scene/map/Player.h"
#include "scene/map/Stage.h"
#include "scene/map/UISpeakPanal.h"

namespace scene::map {

namespace {
constexpr float kNameAboveBody = 10;
constexpr float kSpeechAboveBody = 40;
const engine::Rgb kNpcColour{255, 255, 0};
const engine::Rgb kMonsterColour{255, 0, 0};
}  // namespace

Monster* Monster::createWithInfo(Stage& stage, entities::MapUnitMonsterInfo* monsterInfo) {
    auto* monster = new Monster(stage);
    if (!monster->initWithInfo(monsterInfo)) {
        monster->release();
        return nullptr;
    }
    return engine::autoreleased(monster);
}

bool Monster::initWithInfo(entities::MapUnitMonsterInfo* monsterInfo) {
    if (!monsterInfo || !monsterInfo->tpl) return false;
    if (!initWithBodyName(monsterInfo, monsterInfo->tpl->monster->resKey)) return false;
    // Comes last because it reads the info, position and body size of the finished creature.
    setupAi();
    return true;
}

void Monster::setupAi() {
    const entities::MapUnitMonsterTpl& tpl = *getTpl();
    patrolCountdown = 0;
    // The starting place is the centre of the patrol, the measure for giving up a chase and the
    // point to return to.
    home = getPosition();
    const auto initial = static_cast<DirectionType>(tpl.initDirection);
    // A template direction outside the enum's range from up to down-left is replaced by a random
    // one.
    stand(initial >= DIRECTION_UP && initial <= DIRECTION_DOWN_LEFT ? initial : getRandomDirection(), false);
    if (tpl.isNpc)
        schedule(&Monster::aiUpdate2, kNpcTick);
    else
        schedule(&Monster::aiUpdate1, kMonsterTick);
    speech = UISpeakPanal::create();
    speech->setPosition(0, bodySize.height + kSpeechAboveBody);
    speech->setVisible(false);
    addChild(speech, 501);
    const std::string name = GameUtils::formatLocalized("map.monster_name", "su", tpl.monster->name.c_str(),
                                                        static_cast<unsigned>(tpl.monster->level));
    engine::Label* label = engine::Label::create(name, "HelveticaNeue", 16);
    label->setColor(tpl.isNpc ? kNpcColour : kMonsterColour);
    label->setPosition(0, bodySize.height + kNameAboveBody);
    addChild(label, 2);
    // The random first delay, up to about 3 seconds, keeps monsters created together from speaking
    // in step.
    if (!tpl.words.empty())
        schedule(&Monster::loopSpeek, kSpeakSeconds, engine::Scheduler::repeatForever,
                 static_cast<float>(GameUtils::getRandom(0, 30)) / 10.0f);
}

const entities::MapUnitMonsterTpl* Monster::getTpl() const { return getMonsterInfo()->tpl; }

entities::MapUnitMonsterInfo* Monster::getMonsterInfo() const { return info->toMonster(); }

bool Monster::aiRuns() const { return stage.isAiEnabled() && dal::gMap && dal::gMap->mapInfo; }

float Monster::squaredDistanceTo(const engine::Point& point) const {
    const engine::Point delta = point - getPosition();
    // Left squared to save the root, so limits must be squared too: kAttackSquared 19600 is 140
    // units, kGiveUpSquared 180000 about 424.
    return delta.x * delta.x + delta.y * delta.y;
}

bool Monster::holdsOff(float dt) {
    dal::Map& service = *dal::gMap;
    // The hold is kept in the map service, not in this object, and 0 means that no unit is held.
    // Only the unit named there counts the time down.
    if (service.heldUnit == 0 || service.heldUnit != info->unitId) return false;
    service.holdLeft -= dt;
    // A stage being rebuilt may not show the own player yet: that is no walk away.
    const Player* player = stage.getPlayer();
    const bool away = player && squaredDistanceTo(player->getPosition()) >= kMonsterNotice * kMonsterNotice;
    // Time running out or the player being 220 or more away ends the hold, and the monster acts
    // again in the same tick.
    if (service.holdLeft > 0 && !away) return true;
    service.heldUnit = 0;
    return false;
}

void Monster::aiUpdate1(float dt) {
    // The order matters: holdsOff() uses dal::gMap without a null test, which aiRuns() has already
    // made.
    if (!aiRuns() || holdsOff(dt)) return;
    const entities::MapUnitMonsterTpl& tpl = *getTpl();
    switch (state) {
        case STATE_IDLE: {
            Player* player = stage.findNearestPlayer(getPosition(), kMonsterNotice);
            if (!player) {
                patrol();
                return;
            }
            // A final monster that has noticed a player stays passive while the map counts more
            // than one monster.
            if (tpl.isFinal && dal::gMap->getMonsterCount() > 1) return;
            // A monster that does not patrol does not chase either: it notices at 220 units but
            // waits until the player is within 140.
            if (!tpl.patrols) {
                checkAttackDistance(player);
                return;
            }
            target = player;
            state = STATE_CHASE;
            displayEffect(EFFECT_ALARM);
            return;
        }
        case STATE_CHASE:
            if (!target) {
                state = STATE_IDLE;
                return;
            }
            // Attack is tried before giving up, so a player within reach is fought even far from
            // home.
            if (checkAttackDistance(target)) return;
            // The monster's own distance from home decides, not the player's.
            if (squaredDistanceTo(home) >= kGiveUpSquared) {
                state = STATE_HOME;
                moveTo(home, nullptr);
                displayEffect(EFFECT_NONE);
                return;
            }
            moveTo(target->getPosition(), nullptr);
            return;
        case STATE_ATTACK:
            // While the player is engaged, the monster waits and tries again each tick. The
            // attacked flag lets beAttack() run once for this object.
            if (attacked || !target || target->isEngaged()) return;
            attacked = true;
            stopMove();
            target->beAttack(this);
            return;
        case STATE_HOME:
            // Within about 3 units counts as home, since float positions need not match exactly.
            // Players are not looked for on the way back.
            if (squaredDistanceTo(home) <= kHomeSquared) state = STATE_IDLE;
            return;
        default: return;
    }
}

void Monster::aiUpdate2(float /*dt*/) {
    // Nothing here leads out of STATE_MET, so an NPC object meets a player once.
    if (!aiRuns() || state != STATE_IDLE) return;
    Player* player = stage.findNearestPlayer(getPosition(), kNpcNotice);
    if (!player) {
        patrol();
        return;
    }
    target = player;
    state = STATE_MET;
    MapScript* script = stage.getMapScript();
    if (!script || !dal::gMap->isTriggerStoryScript()) return;
    entities::MapUnitMonsterInfo* record = getMonsterInfo();
    // The flag sits on the unit's record, not on this object: an NPC built again from a record
    // already met follows at once instead of repeating its talk.
    if (record->flag) {
        startNpcFollow();
        return;
    }
    record->flag = true;
    script->onTalkWithNpc(getTpl()->monster->monsterId, getTpl()->tplid);
}

void Monster::patrol() {
    if (!getTpl()->patrols) return;
    // After a walk is arranged, 20 ticks pass without another, 2 seconds for a monster and 3 for
    // an NPC. From then on each idle tick draws again until one succeeds.
    if (--patrolCountdown >= 0) return;
    if (GameUtils::getRandom(0, 2) != 0) return;
    scheduleOnce(&Monster::randomMove, static_cast<float>(GameUtils::getRandom(0, 20)) / 10.0f);
    patrolCountdown = kPatrolTicks;
}

void Monster::randomMove(float /*dt*/) {
    // A walk arranged while idle would else turn a chase, or the walk home, aside for good.
    if (state != STATE_IDLE || !dal::gMap || !dal::gMap->mapInfo) return;
    // The patrol bounds are whole numbers: a home the server put beyond them has nowhere to walk.
    if (!(std::fabs(home.x) <= kMaxPatrolHome && std::fabs(home.y) <= kMaxPatrolHome)) {
        engine::log("monster %u has its home out of reach, no patrol", getInfo()->unitId);
        return;
    }
    const int x = static_cast<int>(home.x);
    const int y = static_cast<int>(home.y);
    // Drawn around home rather than the current place, so walks do not drift: a home x of 500
    // gives targets from 410 to 590.
    moveTo(engine::Point(static_cast<float>(GameUtils::getRandom(x - kPatrolRange, x + kPatrolRange)),
                         static_cast<float>(GameUtils::getRandom(y - kPatrolRange, y + kPatrolRange))),
           nullptr);
}

bool Monster::checkAttackDistance(Player* player) {
    if (squaredDistanceTo(player->getPosition()) > kAttackSquared) return false;
    // The script is asked once per monster object. If it takes over, no attack starts now, but the
    // next check within range attacks without asking.
    if (!scriptAsked) {
        scriptAsked = true;
        if (stage.onBeforeAttack(this)) {
            stopMove();
            // The player only stops: it walks on once the script's scene is over.
            player->halt();
            return false;
        }
    }
    target = player;
    state = STATE_ATTACK;
    displayEffect(EFFECT_FIGHT);
    return true;
}

void Monster::startNpcFollow() {
    // Needs a target, so a script's request has no effect before the NPC has met a player.
    if (target) schedule(&Monster::checkFollow, 1.0f);
}

void Monster::stopNpcFollow() { unschedule(&Monster::checkFollow); }

void Monster::checkFollow(float /*dt*/) {
    if (!target || !dal::gMap || !dal::gMap->mapInfo) return;
    const engine::Point delta = target->getPosition() - getPosition();
    const float distance = std::hypot(delta.x, delta.y);
    // Walks only beyond 100 units and aims 50 short: at distance 200 the factor is 0.75, leaving
    // 50. The gap between the limits avoids constant small steps, and the test also rules out
    // division by zero.
    if (distance > kFollowKeep) moveTo(getPosition() + delta * ((distance - kFollowShort) / distance), nullptr);
}

void Monster::loopSpeek(float /*dt*/) {
    const std::vector<std::string>& words = getTpl()->words;
    if (words.empty() || !dal::gMap || !dal::gMap->mapInfo) return;
    if (nextLine >= words.size()) nextLine = 0;
    speech->speak(words[nextLine], kLineSeconds);
    // Wraps round: three lines play as 0, 1, 2, 0.
    nextLine = static_cast<std::uint16_t>((nextLine + 1) % words.size());
}

void Monster::forgetTarget(const Player* player) {
    if (target != player) return;
    target = nullptr;
    stopNpcFollow();
    // A walk home goes on and a met NPC stays met; only states that need the target fall back to
    // idle.
    if (state == STATE_CHASE || state == STATE_ATTACK) state = STATE_IDLE;
}

}  // namespace scene::map
