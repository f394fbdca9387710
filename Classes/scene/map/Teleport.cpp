/*
 * Shows a portal in its disabled picture until the map is passed, then animates it and watches for
 * a player coming near. A timer started in initWithInfo drives this through checkEnter, which
 * reads the global map state and remembers in active and playerInside what it has already handled.
 * The timer runs until an entry goes through.
 */
#include "scene/map/Teleport.h"

#include "dal/Map.h"
#include "dal/Maze.h"
#include "engine/AnimationCache.h"
#include "engine/FrameCache.h"
#include "engine/Sprite.h"
#include "entities/MapInfo.h"
#include "entities/MapUnitInfo.h"
#include "scene/map/Stage.h"
#include "ui/updateresource/UpdateResourceWindow.h"

namespace scene::map {

Teleport* Teleport::createWithInfo(Stage& stage, entities::MapUnitInfo* unitInfo) {
    auto* node = new Teleport(stage);
    if (!node->initWithInfo(unitInfo)) {
        node->release();
        return nullptr;
    }
    return engine::autoreleased(node);
}

bool Teleport::initWithInfo(entities::MapUnitInfo* unitInfo) {
    if (!Unit::initWithInfo(unitInfo)) return false;
    if (engine::SpriteFrame* frame = engine::FrameCache::getInstance()->frameByName("scene/map/chuansong_disable.png"))
        mainSprite->setFrame(frame);
    // Stays at 1 when the portal is moved, because the setPosition override below bypasses the
    // height sorting in Unit.
    setZOrder(1);
    schedule(&Teleport::checkEnter, kCheckSeconds);
    return true;
}

void Teleport::setPosition(const engine::Point& point) { engine::Node::setPosition(point); }

void Teleport::checkEnter(float /*dt*/) {
    if (!dal::gMap || !dal::gMap->mapInfo) return;
    if (!active && dal::gMap->mapInfo->passed) {
        active = true;
        engine::AnimationCache::getInstance()->addAnimationFile("effect/dt/chuansong.animate.plist");
        runEffect(mainSprite, "effect/dt/chuansong", true);
    }
    if (!active) return;
    if (!stage.findNearestPlayer(getPosition(), kEnterRange)) {
        playerInside = false;
        return;
    }
    if (playerInside) return;
    playerInside = true;
    stage.stopAutoMove();
    if (const Stage::MazeFloor floor = Stage::currentMazeFloor(); floor.onMaze) {
        // The assets checked are those of the next floor: standing on floor 3, floor 4 must be
        // ready.
        if (!dal::gMaze || !dal::gMaze->isAssetReady(floor.type, static_cast<std::uint16_t>(floor.floor + 1))) {
            // playerInside is already set, so the window opens once per approach; the player must
            // leave the range and come back to try again.
            ui::updateresource::UpdateResourceWindow::open();
            return;
        }
    }
    unschedule(&Teleport::checkEnter);
    dal::gMap->interact(info->unitId);
}

}  // namespace scene::map
