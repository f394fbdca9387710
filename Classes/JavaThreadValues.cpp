/*
 * Publishes a snapshot of main-thread values that other threads copy out. After install, the
 * scheduler's update calls refresh, which gathers a new snapshot and stores it under the same lock
 * that current takes.
 */
#include "JavaThreadValues.h"

#include <mutex>

#include "GameUtils.h"
#include "SDKInterface.h"
#include "dal/Character.h"
#include "dal/ServerListLoader.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "entities/AreaInfo.h"

namespace {

std::mutex gLock;
JavaThreadValues::Values gValues;
JavaThreadValues* gInstance = nullptr;

JavaThreadValues::Values gather() {
    JavaThreadValues::Values values;
    if (SDKInterface* sdk = sdkInstance()) values.sdkType = sdk->sdkName;
    values.hubSite = GameUtils::sharedGameUtils()->getHubSite();
    // The loader is looked up without being created; with no loader or no selected area, serverId
    // stays 0.
    dal::ServerListLoader* areas = dal::ServerListLoader::instanceIfExists();
    if (const entities::AreaInfo* area = areas ? areas->getSelectedAreaInfo() : nullptr) values.serverId = area->id;
    if (dal::gCharacter) values.userName = dal::gCharacter->loginUserName;
    return values;
}

}  // namespace

void JavaThreadValues::install() {
    if (gInstance) return;
    gInstance = new JavaThreadValues();
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(gInstance, 0, false);
    refresh();
}

void JavaThreadValues::uninstall() {
    if (gInstance) gInstance->release();
    gInstance = nullptr;
    std::lock_guard<std::mutex> guard(gLock);
    // Readers get the defaults from here on, not the values of the last frame.
    gValues = Values();
}

void JavaThreadValues::refresh() {
    // Gathered before the lock is taken, so a reader waits only for the move.
    Values values = gather();
    std::lock_guard<std::mutex> guard(gLock);
    gValues = std::move(values);
}

JavaThreadValues::Values JavaThreadValues::current() {
    std::lock_guard<std::mutex> guard(gLock);
    return gValues;
}

void JavaThreadValues::update(float) { refresh(); }
