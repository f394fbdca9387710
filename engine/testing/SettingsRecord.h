#pragma once

#include <optional>
#include <string>

namespace engine::testing {

// The user settings as a test sees them.
class SettingsRecord {
public:
    // Stores a value as if an earlier run had set it; not written until a flush.
    static void preset(const std::string& key, const std::string& text);
    static std::optional<std::string> value(const std::string& key);
    static int flushCount();
    // The settings file as it is on disk; nothing when there is none.
    static std::optional<std::string> fileContent();
};

}  // namespace engine::testing
