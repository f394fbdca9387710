#pragma once

#include <string>

namespace entities {

// "audio/<name>.mp3"; empty for a missing or empty name.
inline std::string soundPath(const char* name) {
    if (name == nullptr || *name == '\0') {
        return {};
    }
    return std::string("audio/") + name + ".mp3";
}

}  // namespace entities
