#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "GameUtils.h"
#include "engine/Files.h"

// Points the resource root at a scratch folder holding one localized.txt with the given lines.
class LocalizedScratch {
public:
    explicit LocalizedScratch(const std::string& lines) {
        std::string pattern = (std::filesystem::temp_directory_path() / "shared-texts-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        // A trailing line keeps the last real entry whole.
        std::ofstream(root_ + "/localized.txt", std::ios::binary) << lines << "\n";
        engine::Files::getInstance()->setResourceRoot(root_);
        engine::Files::getInstance()->setSearchPaths({});
        GameUtils::purgeGameUtils();
        GameUtils::sharedGameUtils();
    }
    ~LocalizedScratch() {
        GameUtils::purgeGameUtils();
        std::filesystem::remove_all(root_);
    }
    LocalizedScratch(const LocalizedScratch&) = delete;
    LocalizedScratch& operator=(const LocalizedScratch&) = delete;

private:
    std::string root_;
};
