#include "dal/AssetsLoader.h"

#include "engine/Log.h"
#include "engine/Settings.h"

namespace dal {

namespace {
AssetsLoader* gInstance = nullptr;
const char* kAssetsReadyKey = "kx_assets.v30";
}  // namespace

AssetsLoader* AssetsLoader::getInstance() {
    if (!gInstance) gInstance = new AssetsLoader();
    return gInstance;
}

void AssetsLoader::destroyInstance() {
    delete gInstance;
    gInstance = nullptr;
}

void AssetsLoader::setAssetsNeedCheck() {
    engine::Settings* settings = engine::Settings::getInstance();
    settings->setBool(kAssetsReadyKey, false);
    settings->flush();
}

void AssetsLoader::checkAssets() { engine::log("assets check started"); }

}  // namespace dal
