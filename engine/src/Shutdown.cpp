#include "engine/Shutdown.h"

#include "engine/AnimationCache.h"
#include "engine/Audio.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/FrameCache.h"
#include "engine/HttpClient.h"
#include "engine/Settings.h"
#include "engine/TextureCache.h"

namespace engine {

void shutdownEngine() {
    Director::destroyInstance();
    HttpClient::destroyInstance();
    Audio::destroyInstance();
    // Animations hold frames and frames hold textures.
    AnimationCache::destroyInstance();
    FrameCache::destroyInstance();
    TextureCache::destroyInstance();
    AutoreleasePool::getInstance().drain();
    // The settings file's path comes from the files.
    Settings::destroyInstance();
    Files::destroyInstance();
}

}  // namespace engine
