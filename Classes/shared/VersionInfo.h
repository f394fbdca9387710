#pragma once

#include <cstdint>
#include <string>

namespace shared {

// A dotted version number of up to four parts; missing parts are 0.
class VersionInfo {
public:
    uint32_t major = 0;
    uint32_t minor = 0;
    uint32_t patch = 0;
    uint32_t build = 0;

    void readFromString(const std::string& text);
    // "major.minor.patch", followed by ".build" when withBuild is set.
    void writeToString(std::string& out, bool withBuild) const;
    std::string toWellFormatString() const;
};

}  // namespace shared
