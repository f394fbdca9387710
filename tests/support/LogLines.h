#pragma once

// Log assertions: a service test checks its one-line logs with logged("...") after the reply.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace support {

// Whether the captured log holds the expected lines in this order (other lines may come between).
inline bool loggedInOrder(const std::vector<std::string>& expected) {
    const std::vector<std::string> lines = engine::logcapture::lines();
    auto at = lines.begin();
    for (const std::string& line : expected) {
        at = std::find(at, lines.end(), line);
        if (at == lines.end()) {
            return false;
        }
        ++at;
    }
    return true;
}

inline bool logged(const std::string& line) { return loggedInOrder({line}); }

inline bool loggedStartingWith(const std::string& prefix) {
    const std::vector<std::string> lines = engine::logcapture::lines();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
}

}  // namespace support
