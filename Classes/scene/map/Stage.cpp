/*
 * Runs the world of one map. init sets up the script, background and view, and a short timer then
 * calls delayInit, which makes a node for each unit the map service holds and only afterwards
 * listens to the service's events. From then on units come and go through onUnitAdd and
 * onUnitRemove, which keep the child nodes and the id map in step. Taps and automatic walking both
 * end in movePlayer. Automatic walking is a flag in the service, and its event brings control back
 * to autoMove; a death in a maze leads through the reborn and exit boxes.
 */
#include "scene/map/Stage.h"

#include <algorithm>
#include <cmath>

#include "GameUtils.h"
#include "dal/Game.h"
#include "dal/Map.h"
#include "dal/Maze.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "entities/MapInfo.h"
#include "entities/MapTpl.h"
#include "entities/MapUnitBigPrizeBoxInfo.h"
#include "entities/MapUnitMonsterInfo.h"
#include "entities/MapUnitMonsterTpl.h"
#include "entities/MapUnitPlayerInfo.h"
#include "entities/MapUnitPropInfo.h"
#include "entities/MapUnitSilverBoxInfo.h"
#include "entities/MazeInfo.h"
#include "entities/MazeMapInfo.h"
#include "entities/MonsterTpl.h"
#include "entities/PlayerPublicInfo.h"
#include "entities/StoryMapInfo.h"
#include "entities/StoryTpl.h"
#include "entities/TemplateLoader.h"
#include "scene/SceneMgr.h"
#include "scene/map/AutoMoveEffect.h"
#include "scene/map/BigPrizeBox.h"
#include "scene/map/MapScript.h"
#include "scene/map/Monster.h"
#include "scene/map/Player.h"
#include "scene/map/Prop.h"
#include "scene/map/SilverBox.h"
#include "scene/map/Teleport.h"
#include "scene/map/UIRebornBox.h"
#include "shared/Observer.h"
#include "ui/DiamondPrice.h"
#include "ui/TipBox.h"
#include "ui/SpriteLoad.h"
#include "ui/TipText.h"

namespace scene::map {

namespace {
constexpr std::int32_t kTutorialMap = 4;
constexpr std::uint32_t kRebirthDiamonds = 5;
constexpr float kMarkerFrameSeconds = 0.1f;

bool isFinite(const engine::Point& point) { return std::isfinite(point.x) && std::isfinite(point.y); }

// Left squared to save the root; a caller with a range must square that too.
float squaredDistance(const engine::Point& a, const engine::Point& b) {
    const engine::Point delta = a - b;
    return delta.x * delta.x + delta.y * delta.y;
}

// The stage's offset on one axis: the background covers the window, or is centred when smaller.
float clampAxis(float wanted, float window, float background) {
    // A background of 800 in a window of 960 sits at 80. One of 2000 may move between -1040 and 0.
    // This test also keeps the lower bound of the clamp from exceeding the upper.
    if (background < window) return (window - background) / 2;
    return std::clamp(wanted, window - background, 0.0f);
}
}  // namespace

Stage* Stage::create() { return engine::createAutoreleased<Stage>(); }

// Callbacks are bound to this token, which is counted separately and can outlive the stage.
Stage::Stage() : observer(new shared::Observer()) {}

Stage::~Stage() {
    if (mapScript) mapScript->release();
    if (autoMoveEffect) autoMoveEffect->release();
    // Marked dead before the stage lets go, because bound callbacks may still hold the token.
    observer->alive = false;
    observer->release();
}

bool Stage::init() {
    if (!engine::Layer::init()) return false;
    follow = touchWalk = aiEnabled = true;
    setTouchEnabled(true);
    setTouchPriority(kTouchPriority);
    const bool loaded = dal::gMap && dal::gMap->mapInfo && dal::gMap->mapInfo->map;
    engine::assertion(loaded, "map stage without a loaded map", "Classes/scene/map/Stage", __func__, __LINE__);
    // Still a success: the layer exists, but without background, marker or units, since delayInit
    // is not scheduled.
    if (!loaded) return true;
    createScript();
    const entities::MapInfo& mapInfo = *dal::gMap->mapInfo;
    // A picture file of its own, never a frame of a sheet.
    const std::string picture = "map/" + mapInfo.map->resKey + ".pvr.ccz";
    background = engine::Sprite::create(picture);
    if (!background) background = ui::fixedSprite(picture);
    background->setAnchorPoint(engine::Point(0, 0));
    addChild(background, 0);
    touchMarker = engine::Sprite::create();
    touchMarker->setVisible(false);
    addChild(touchMarker, 2);
    const entities::MapUnitPlayerInfo* self = dal::gMap->selfUnit;
    // The player's node does not exist until delayInit, so the first view comes from the service's
    // record, or from the map's entry without one.
    setViewPoint(self ? self->position : engine::Point(mapInfo.entryX, mapInfo.entryY), 0);
    engine::AnimationCache::getInstance()->addAnimationFile("effect/ui/dianji.animate.plist");
    scheduleOnce(&Stage::delayInit, kDelayInitSeconds);
    return true;
}

// A story map takes the script its template names, the tutorial map a fixed one. Other maps, and a
// story without a template, leave the name empty and mapScript null.
void Stage::createScript() {
    const entities::MapInfo& mapInfo = *dal::gMap->mapInfo;
    std::string file;
    if (const entities::StoryMapInfo* story = dal::gMap->mapInfo->toStory()) {
        const entities::StoryTpl* tpl = entities::TemplateLoader::getInstance()->findStory(story->storyId);
        if (tpl) file = tpl->script;
    } else if (mapInfo.mapType == kTutorialMap) {
        file = "novice.lua";
    }
    if (file.empty()) return;
    mapScript = MapScript::create(*this);
    if (!mapScript) return;
    // The stage holds its own reference, given back in the destructor.
    mapScript->retain();
    mapScript->loadScriptFile(file.c_str());
}

void Stage::onExit() {
    // The banner sits on the scene; it goes with the stage it belongs to.
    if (autoMoveEffect) autoMoveEffect->removeFromParent();
    engine::Layer::onExit();
}

void Stage::registerTouchHandler() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, getTouchPriority(), false);
}

// A tap the prize box accepts is claimed and starts no walk. Any other tap may start one, but
// false leaves the touch unclaimed.
bool Stage::onTouchBegan(engine::Touch* touch, engine::TouchEvent* /*event*/) {
    if (BigPrizeBox* box = findBigPrizeBox(); box && box->tryCheckTouch(touch)) return true;
    if (touchWalk && player) movePlayer(convertTouchToNodeSpace(touch), nullptr);
    return false;
}

void Stage::movePlayer(const engine::Point& target, const shared::function<void()>* arrival) {
    if (!player || !dal::gMap) return;
    const std::vector<engine::Point> path = dal::gMap->mesh.pathFinding(player->getPosition(), target);
    // An unreachable target leaves the present walk and marker as they were.
    if (path.empty()) return;
    player->moveByPath(path, arrival);
    touchMarker->setVisible(true);
    touchMarker->setPosition(target);
    // A sequence still running from the last tap would otherwise call hideMarker in the middle of
    // the new one.
    touchMarker->stopAllActions();
    engine::Animation* tap = engine::AnimationCache::getInstance()->animationByName("effect/ui/dianji");
    if (!tap) {
        // hideMarker is called at the end of the animation, so without one the marker would stay
        // on the screen.
        touchMarker->setVisible(false);
        return;
    }
    tap->setDelayPerUnit(kMarkerFrameSeconds);
    touchMarker->runAction(
        engine::Sequence::create(engine::Animate::create(tap), engine::CallFunction::create(this, &Stage::hideMarker)));
}

void Stage::hideMarker() { touchMarker->setVisible(false); }

engine::Size Stage::backgroundSize() const { return background ? background->getContentSize() : engine::Size(); }

// The wish is stored even without a player; createPlayer calls this again with the stored value
// once the own node exists.
void Stage::setFollow(bool following) {
    follow = following;
    if (!player) return;
    // Removing the old action first keeps two cameras from running together.
    stopActionByTag(kFollowTag);
    if (!follow) return;
    const engine::Size size = backgroundSize();
    engine::Action* camera = engine::Follow::create(player, engine::Rect(0, 0, size.width, size.height));
    camera->setTag(kFollowTag);
    runAction(camera);
}

// Moves the stage so that the point comes to the middle of the window, as far as the edges allow.
// With a window 960 wide and a background of 2000, x = 1500 gives 480 - 1500 = -1020, which is
// kept; x = 1900 gives -1420, which is held at -1040.
void Stage::setViewPoint(const engine::Point& point, float seconds) {
    const engine::Size window = engine::Director::getInstance()->getWindowSize();
    const engine::Size size = backgroundSize();
    const engine::Point wanted = engine::Point(window.width / 2, window.height / 2) - point;
    const engine::Point place(clampAxis(wanted.x, window.width, size.width), clampAxis(wanted.y, window.height, size.height));
    if (seconds <= 0) {
        setPosition(place);
        return;
    }
    runAction(engine::MoveTo::create(seconds, place));
}

template <class T>
T* Stage::findFirst() const {
    for (engine::Node* child : getChildren())
        if (auto* found = dynamic_cast<T*>(child)) return found;
    return nullptr;
}

// Searches by the id of the monster template, while findMonsterByPoint uses the id of the unit
// template. Several nodes may match; the first child wins.
Monster* Stage::findMonster(std::uint32_t monsterId) const {
    for (engine::Node* child : getChildren())
        if (auto* monster = dynamic_cast<Monster*>(child); monster && monster->getTpl()->monster->monsterId == monsterId)
            return monster;
    return nullptr;
}

Monster* Stage::findMonsterByPoint(std::uint32_t unitTplid) const {
    for (engine::Node* child : getChildren())
        if (auto* monster = dynamic_cast<Monster*>(child); monster && monster->getTpl()->tplid == unitTplid) return monster;
    return nullptr;
}

// The choice for automatic walking and for the novice mark. NPCs are passed over, and null comes
// back without a player.
Monster* Stage::findNearestMonster() const {
    if (!player) return nullptr;
    Monster* best = nullptr;
    float bestDistance = 0;
    for (engine::Node* child : getChildren()) {
        auto* monster = dynamic_cast<Monster*>(child);
        if (!monster || monster->getTpl()->isNpc) continue;
        const float distance = squaredDistance(monster->getPosition(), player->getPosition());
        bool better = !best;
        // A final monster gives way to any other candidate, whatever the distance: a final one at
        // 10 loses to an ordinary one at 500, which then loses to an ordinary one at 300. So a
        // final monster is chosen only when no ordinary one is left.
        if (best && (monster->getTpl()->isFinal || best->getTpl()->isFinal))
            better = best->getTpl()->isFinal;
        else if (best)
            better = distance < bestDistance;
        if (!better) continue;
        best = monster;
        bestDistance = distance;
    }
    return best;
}

BigPrizeBox* Stage::findBigPrizeBox() const { return findFirst<BigPrizeBox>(); }

Teleport* Stage::findTeleport() const { return findFirst<Teleport>(); }

bool Stage::checkHasProp() const { return findFirst<Prop>() != nullptr; }

// Only the own player can be found, and not once a fight has engaged him. The range itself is
// outside: with 220 the squared distance must be below 48400.
Player* Stage::findNearestPlayer(const engine::Point& point, float range) const {
    if (!player || player->isEngaged()) return nullptr;
    return squaredDistance(player->getPosition(), point) < range * range ? player : nullptr;
}

// The script is asked only while the map's story script is to be triggered; otherwise the answer
// is false.
bool Stage::onBeforeAttack(Monster* monster) {
    if (!mapScript || !dal::gMap || !dal::gMap->isTriggerStoryScript()) return false;
    return mapScript->onBeforeAttack(monster->getTpl()->monster->monsterId, monster->getTpl()->tplid);
}

Unit* Stage::findUnit(std::uint32_t id) const {
    auto found = units.find(id);
    return found == units.end() ? nullptr : found->second;
}

Unit* Stage::createPlayer(entities::MapUnitInfo* unit) {
    entities::MapUnitPlayerInfo* record = unit->toPlayer();
    const std::string nickname = record->publicInfo ? record->publicInfo->nickname : "";
    engine::log("map createPlayer uid=%u, nickname=%s", record->uid, nickname.c_str());
    Player* node = Player::createWithInfo(*this, record);
    if (!node) return nullptr;
    addChild(node);
    // Other players get a node too, but only the service's own unit becomes the one that taps,
    // camera and monsters deal with.
    if (record == dal::gMap->selfUnit) {
        player = node;
        setFollow(follow);
        // The own character can already be dead when the map opens, with no event to come for it.
        if (record->dead) showRebornTipbox();
    }
    return node;
}

Unit* Stage::createMonster(entities::MapUnitInfo* unit) {
    entities::MapUnitMonsterInfo* record = unit->toMonster();
    if (!record->tpl) return nullptr;
    // NPCs belong to the story, so they appear only while its script is to be triggered.
    if (record->tpl->isNpc && !dal::gMap->isTriggerStoryScript()) return nullptr;
    engine::log("map createMonster %u, monster_id=%s", static_cast<unsigned>(record->tpl->tplid),
                record->tpl->monster->name.c_str());
    Monster* node = Monster::createWithInfo(*this, record);
    if (node) addChild(node);
    return node;
}

Unit* Stage::createSilverBox(entities::MapUnitInfo* unit) {
    SilverBox* node = SilverBox::createWithBoxInfo(*this, unit->toSilverBox());
    if (node) addChild(node);
    return node;
}

Unit* Stage::createBigPrizeBox(entities::MapUnitInfo* unit) {
    BigPrizeBox* node = BigPrizeBox::createWithBoxInfo(*this, unit->toBigPrizeBox());
    if (node) addChild(node);
    return node;
}

Unit* Stage::createProp(entities::MapUnitInfo* unit) {
    Prop* node = Prop::createWithPropInfo(*this, unit->toProp());
    if (node) addChild(node);
    return node;
}

Unit* Stage::createTeleport(entities::MapUnitInfo* unit) {
    Teleport* node = Teleport::createWithInfo(*this, unit);
    if (node) addChild(node);
    return node;
}

// Serves both the first filling in delayInit and units that arrive later.
void Stage::onUnitAdd(entities::MapUnitInfo* unit) {
    if (!unit || !dal::gMap || !dal::gMap->mapInfo) return;
    engine::log("create map unit type=%u, uqid=%u, {%f,%f}", static_cast<unsigned>(unit->unitType), unit->unitId,
                static_cast<double>(unit->position.x), static_cast<double>(unit->position.y));
    // A NaN or infinite position would spoil distance comparisons and path finding.
    if (!isFinite(unit->position)) {
        engine::log("map unit %u has no finite position, not shown", unit->unitId);
        return;
    }
    // A repeated id keeps its first node; a second one would be a child that the map cannot find
    // or remove.
    if (units.count(unit->unitId)) {
        engine::log("map unit %u is on the stage already", unit->unitId);
        return;
    }
    Unit* node = nullptr;
    switch (unit->unitType) {
        case entities::MAP_UNIT_SILVER_BOX: node = createSilverBox(unit); break;
        case entities::MAP_UNIT_MONSTER: node = createMonster(unit); break;
        case entities::MAP_UNIT_TELEPORT: node = createTeleport(unit); break;
        case entities::MAP_UNIT_BIG_PRIZE_BOX: node = createBigPrizeBox(unit); break;
        case entities::MAP_UNIT_PLAYER: node = createPlayer(unit); break;
        case entities::MAP_UNIT_PROP: node = createProp(unit); break;
        default: break;
    }
    // Units of an unknown type or with a failed creation are not recorded, so later events for
    // their ids find nothing.
    if (node) units.emplace(unit->unitId, node);
}

// Listeners, the node itself and the monsters are told while the node is still a child. It leaves
// the parent last, since that may delete it.
void Stage::onUnitRemove(entities::MapUnitInfo* unit) {
    auto found = units.find(unit->unitId);
    if (found == units.end()) return;
    Unit* node = found->second;
    stageUnitRemoveEvent.trigger(node);
    node->onBeforeRemove();
    if (node == player) {
        stopActionByTag(kFollowTag);
        // Monsters may still be chasing this node, and the pointer must not outlast it.
        for (engine::Node* child : getChildren())
            if (auto* monster = dynamic_cast<Monster*>(child)) monster->forgetTarget(player);
        player = nullptr;
    }
    units.erase(found);
    node->removeFromParent();
}

void Stage::onUnitTeleport(std::uint32_t id) {
    Unit* node = findUnit(id);
    if (node) node->setPosition(node->getInfo()->position);
}

void Stage::onBoxContentUpdate(std::uint32_t id) {
    // An unknown id or a unit that is not a box gives null and is ignored.
    if (auto* box = dynamic_cast<Box*>(findUnit(id))) box->onClick();
}

void Stage::onPlayerDieChange(std::uint32_t id) {
    auto* node = dynamic_cast<Player*>(findUnit(id));
    // The event tells only of a change, so the record decides; a return to life opens no box.
    if (node && node->getPlayerInfo()->dead) showRebornTipbox();
}

// The order matters: the units must exist before the nearest monster is sought, and the outcome of
// the last fight is settled before automatic walking resumes.
void Stage::delayInit(float /*dt*/) {
    if (!dal::gMap || !dal::gMap->mapInfo) return;
    // A unit made here may change the service's list (a player whose record comes at once).
    std::vector<entities::MapUnitInfo*> present;
    for (const auto& entry : dal::gMap->units) present.push_back(entry.second);
    for (entities::MapUnitInfo* unit : present) onUnitAdd(unit);
    // A lost fight ends automatic walking, or the player would go straight back to a monster.
    if (dal::gGame && !dal::gGame->win) stopAutoMove();
    holdWinnerOfLostFight();
    if (findNearestMonster()) {
        // Called directly because the event is not attached yet. With the flag off it only shows
        // the stopped banner.
        autoMove();
    } else {
        stopAutoMove();
        if (autoMoveEffect) autoMoveEffect->stopEffect();
    }
    dal::Map& service = *dal::gMap;
    // Attached last, so a change of the flag made above does not call this stage back halfway
    // through its setup.
    service.unitAddEvent.attach(shared::bind_observer(&Stage::onUnitAdd, this, observer));
    service.unitRemoveEvent.attach(shared::bind_observer(&Stage::onUnitRemove, this, observer));
    service.unitTeleportEvent.attach(shared::bind_observer(&Stage::onUnitTeleport, this, observer));
    service.boxContentEvent.attach(shared::bind_observer(&Stage::onBoxContentUpdate, this, observer));
    service.playerDieEvent.attach(shared::bind_observer(&Stage::onPlayerDieChange, this, observer));
    service.autoMoveEvent.attach(shared::bind_observer(&Stage::autoMove, this, observer));
}

void Stage::holdWinnerOfLostFight() {
    dal::Map& service = *dal::gMap;
    // Zero stands for no fight, so a stage opened without one holds nobody.
    if (service.foughtUnit != 0 && dal::gGame && !dal::gGame->win) {
        service.heldUnit = service.foughtUnit;
        service.holdLeft = Monster::kLostFightHoldSeconds;
    }
    // Cleared after a win as well, or an old opponent would be held at some later defeat.
    service.foughtUnit = 0;
}

void Stage::stopAutoMove() {
    if (!dal::gMap || !dal::gMap->autoMove) return;
    // Cleared before the event, because autoMove reads the flag and must take its stopping branch.
    // A call made while it is off returns above, so the two do not go round in circles.
    dal::gMap->autoMove = false;
    dal::gMap->autoMoveEvent.trigger();
}

// Takes the next goal in a fixed order: a monster, then the big prize box, then the teleport, the
// last only in a maze. With no goal left it switches itself off, and the event from stopAutoMove
// calls it once more to stop the banner.
void Stage::autoMove() {
    if (!dal::gMap) return;
    if (!autoMoveEffect) {
        autoMoveEffect = AutoMoveEffect::create();
        // onExit takes the banner off the scene, but the stage keeps using its pointer until the
        // destructor.
        autoMoveEffect->retain();
        autoMoveEffect->show();
    }
    if (!dal::gMap->autoMove) {
        autoMoveEffect->stopEffect();
        // A walk to the present position replaces the one under way.
        if (player) player->moveTo(player->getPosition(), nullptr);
        return;
    }
    if (Monster* monster = findNearestMonster()) {
        autoMoveEffect->playEffect();
        movePlayer(monster->getPosition(), nullptr);
    } else if (BigPrizeBox* box = findBigPrizeBox()) {
        autoMoveEffect->playEffect();
        // Bound to the token, so an arrival after the stage is gone does not reach it.
        const shared::function<void()> pick = shared::bind_observer(&Stage::autoPickBox, this, observer);
        movePlayer(box->getPosition(), &pick);
    } else if (Teleport* teleport = findTeleport(); teleport && currentMazeFloor().onMaze) {
        autoMoveEffect->playEffect();
        movePlayer(teleport->getPosition(), nullptr);
    } else {
        stopAutoMove();
    }
}

void Stage::autoPickBox() {
    // Automatic walking may have been switched off during the walk to the box; then arriving does
    // nothing.
    if (!dal::gMap || !dal::gMap->autoMove) return;
    stopAutoMove();
    BigPrizeBox* box = findBigPrizeBox();
    // The box expects world coordinates, while the player's position is relative to the stage.
    if (box && player) box->checkInteractDistance(convertToWorldSpace(player->getPosition()));
}

Stage::MazeFloor Stage::currentMazeFloor() {
    MazeFloor floor;
    const entities::MazeMapInfo* maze = dal::gMap && dal::gMap->mapInfo ? dal::gMap->mapInfo->toMaze() : nullptr;
    if (!maze) return floor;
    floor.onMaze = true;
    // Any value other than type 1 counts as type 2.
    floor.type = maze->value8 == entities::MAZE_TYPE_1 ? entities::MAZE_TYPE_1 : entities::MAZE_TYPE_2;
    floor.floor = maze->value16;
    return floor;
}

// Null outside a maze or without the maze service; showRebornTipbox then shows nothing.
entities::MazeInfo* Stage::currentMazeRecord() {
    const MazeFloor floor = currentMazeFloor();
    if (!floor.onMaze || !dal::gMaze) return nullptr;
    return floor.type == entities::MAZE_TYPE_1 ? dal::gMaze->maze1 : dal::gMaze->maze2;
}

void Stage::showRebornTipbox() {
    const entities::MazeInfo* record = currentMazeRecord();
    if (!record) return;
    // rebirthCost only chooses between the texts: nonzero names the fixed price of 5 diamonds,
    // zero uses the one without a price.
    const std::string text = record->rebirthCost != 0
                                 ? GameUtils::formatLocalized("maze.reborn.confirm2", "u", kRebirthDiamonds)
                                 : GameUtils::getLocalizedString("maze.reborn.confirm1");
    UIRebornBox::confirm(text.c_str(), shared::bind_observer(&Stage::onConfirmReborn, this, observer), true);
}

// A refusal leads to the exit question, and declining that leads back here, so the dialogue ends
// in a rebirth or in leaving the map.
void Stage::onConfirmReborn(UIRebornBoxState state) {
    if (state != REBORN_BOX_REBORN) {
        ui::TipBox::confirm(GameUtils::getLocalizedString("maze.reborn.cancel"),
                            shared::bind_observer(&Stage::onConfirmExit, this, observer), true, 0, false);
        return;
    }
    // Looked up anew, since the record may have changed while the box was open.
    const entities::MazeInfo* record = currentMazeRecord();
    if (record && record->rebirthCost != 0 && !ui::hasDiamonds(kRebirthDiamonds)) {
        ui::TipText::showStandard(GameUtils::getLocalizedString("diamond_not_enough"));
        // The box has been answered by now, so it is opened again to leave the player a choice.
        showRebornTipbox();
        return;
    }
    if (dal::gMap) dal::gMap->reborn();
}

void Stage::onConfirmExit(ui::TipBoxState state) {
    if (state != ui::TIPBOX_STATE_CONFIRM) {
        showRebornTipbox();
        return;
    }
    // The service is told before the scene is switched.
    if (dal::gMap) dal::gMap->exit();
    SceneMgr::switchToMain();
}

}  // namespace scene::map
