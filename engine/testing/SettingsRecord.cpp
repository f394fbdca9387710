/*
 * Shows tests both the settings in memory and the file on disk. A preset value appears in value at
 * once, but in fileContent after a flush.
 */
#include "testing/SettingsRecord.h"

#include <fstream>
#include <sstream>

#include "engine/Settings.h"

namespace engine::testing {

void SettingsRecord::preset(const std::string& key, const std::string& text) {
    Settings::getInstance()->setString(key, text);
}

std::optional<std::string> SettingsRecord::value(const std::string& key) {
    return Settings::getInstance()->storedText(key);
}

int SettingsRecord::flushCount() { return Settings::getInstance()->flushCount(); }

std::optional<std::string> SettingsRecord::fileContent() {
    // Binary mode keeps the bytes as stored, without newline translation.
    std::ifstream file(Settings::getInstance()->filePath(), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

}  // namespace engine::testing
