#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dal/AssetsLoader.h"
#include "engine/JavaBridge.h"
#include "testing/JavaHandlers.h"

// The module gate of the service tests: a fresh asset loader whose check found one file of each
// named module missing; every other module reads as present.
inline void missModules(const std::filesystem::path& saveDir, const std::vector<std::string>& names) {
    dal::AssetsLoader::destroyInstance();
    engine::testing::registerJavaHandler("com/orvik/kx/Device", "getResourceSaveDir", "()Ljava/lang/String;",
                                         [saveDir](auto&) { return engine::JavaValue(saveDir.string() + "/"); });
    std::filesystem::create_directories(saveDir / "tpl");
    std::ofstream manifest(saveDir / "tpl/assets.xml");
    manifest << "<assets><section no='1' name='late'/>";
    for (const std::string& name : names) manifest << "<mod name='" << name << "' section='1'><f s='4' h='aa'>/" << name << ".png</f></mod>";
    manifest << "</assets>";
    manifest.close();
    dal::AssetsLoader* loader = dal::AssetsLoader::getInstance();
    loader->checkAssets();
    const int total = static_cast<int>(names.size());
    for (int i = 0; i < total; ++i) loader->applyCheckReport({names[i], "/" + names[i] + ".png", false, true, 4}, i + 1, total);
}
