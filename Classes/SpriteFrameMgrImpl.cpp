/*
 * Sweeps unused textures, called directly or through the scheduler, whose float argument is
 * ignored.
 */
#include "SpriteFrameMgrImpl.h"

#include "engine/Log.h"
#include "engine/TextureCache.h"

void SpriteFrameMgrImpl::scheduleRemoveUnusedTextures(float) { removeUnusedTextures(); }

void SpriteFrameMgrImpl::removeUnusedTextures() {
    engine::log("------------garbage collect----------------");
    engine::TextureCache::getInstance()->removeUnusedTextures();
}
