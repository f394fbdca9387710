/*
 * Points the engine at the game's resource folder, loads the localized texts, and removes the
 * client's singletons when the session ends.
 */
#include "GallerySession.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "engine/Files.h"
#include "scene/Monitor.h"

GallerySession::GallerySession() {
    engine::Files::getInstance()->setResourceRoot(GAME_DATA_DIR "/app/");
    engine::Files::getInstance()->setSearchPaths({"image"});
    GameUtils::sharedGameUtils()->initLocalizedStrings();
}

// The fixture is a member, so it is still alive while these singletons are destroyed.
GallerySession::~GallerySession() {
    scene::Monitor::destroyInstance();
    SpriteFrameMgr::destroyInstance();
    GameUtils::purgeGameUtils();
}
