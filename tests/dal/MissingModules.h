#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dal/AssetsLoader.h"
#include "engine/JavaBridge.h"
#include "testing/JavaHandlers.h"

// A fresh asset loader that has read this manifest from the save folder and asked for its hashes.
inline dal::AssetsLoader* checkManifest(const std::filesystem::path& saveDir, const std::string& manifest) {
    dal::AssetsLoader::destroyInstance();
    engine::testing::registerJavaHandler("com/orvik/kx/Device", "getResourceSaveDir", "()Ljava/lang/String;",
                                         [saveDir](auto&) { return engine::JavaValue(saveDir.string() + "/"); });
    std::filesystem::create_directories(saveDir / "tpl");
    std::ofstream(saveDir / "tpl/assets.xml") << manifest;
    dal::AssetsLoader* loader = dal::AssetsLoader::getInstance();
    loader->checkAssets();
    return loader;
}

// The module gate of the service tests: a fresh asset loader whose check found one file of each
// named module missing; every other module reads as present.
inline void missModules(const std::filesystem::path& saveDir, const std::vector<std::string>& names) {
    std::string manifest = "<assets><section no='1' name='late'/>";
    for (const std::string& name : names) manifest += "<mod name='" + name + "' section='1'><f s='4' h='aa'>/" + name + ".png</f></mod>";
    dal::AssetsLoader* loader = checkManifest(saveDir, manifest + "</assets>");
    const int total = static_cast<int>(names.size());
    for (int i = 0; i < total; ++i) loader->applyCheckReport({names[i], "/" + names[i] + ".png", false, true, 4}, i + 1, total);
}

// The default section's only file, "/base.png", found missing; listed without a size when size is 0.
inline dal::AssetsLoader* missDefaultFile(const std::filesystem::path& saveDir, int size) {
    const std::string listed = size ? " s='" + std::to_string(size) + "'" : "";
    dal::AssetsLoader* loader = checkManifest(
        saveDir, "<assets><section no='0' name='base'/><mod name='base' section='0'><f" + listed + " h='aa'>/base.png</f></mod></assets>");
    loader->applyCheckReport({"base", "/base.png", false, true, size}, 1, 1);
    return loader;
}
