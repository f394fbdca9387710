/*
 * Turns a "KIND+{x,y}" text into a reference point and an offset. The part before the plus sign is
 * matched against a fixed name table, the part after it goes through the point parser, and a
 * failed parse leaves the position as it was.
 */
#include "entities/spell/CommandPosition.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace entities::spell {

namespace {

struct KindName {
    const char* name;
    uint32_t kind;
};

// The order in which an abbreviated kind is matched.
constexpr KindName kKindNames[] = {
    {"SELF_GRID_CENTER", CommandPosition::SELF_GRID_CENTER},
    {"SELF_TEAM_CENTER", CommandPosition::SELF_TEAM_CENTER},
    {"TARGET_GRID_CENTER", CommandPosition::TARGET_GRID_CENTER},
    {"TARGET_HIT_POINT", CommandPosition::TARGET_HIT_POINT},
    {"TARGET_TEAM_CENTER", CommandPosition::TARGET_TEAM_CENTER},
    {"TARGET_GRID_LINE", CommandPosition::TARGET_GRID_LINE},
};

// "{x,y}"; anything else reads as (0, 0), as the engine's point text does.
engine::Point pointFromText(const std::string& text) {
    const size_t open = text.find('{');
    const size_t close = text.find('}', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || close == std::string::npos) {
        return {};
    }
    const std::string inner = text.substr(open + 1, close - open - 1);
    const size_t comma = inner.find(',');
    // Exactly one comma is accepted: "{3,4}" gives (3, 4), while "{3}" and "{3,4,5}" both give (0,
    // 0).
    if (comma == std::string::npos || inner.find(',', comma + 1) != std::string::npos) {
        return {};
    }
    return {std::strtof(inner.substr(0, comma).c_str(), nullptr), std::strtof(inner.substr(comma + 1).c_str(), nullptr)};
}

}  // namespace

bool CommandPosition::parseFromString(const char* text) {
    if (text == nullptr) {
        return false;
    }
    const char* plus = std::strchr(text, '+');
    if (plus == nullptr) {
        return false;
    }
    const size_t prefixLength = static_cast<size_t>(plus - text);
    for (const KindName& entry : kKindNames) {
        // Only the characters before the plus sign are compared, so the first table entry with
        // that prefix wins: "TARGET_GRID+{0,5}" gives TARGET_GRID_CENTER, and TARGET_GRID_LINE
        // needs at least "TARGET_GRID_L".
        if (std::strncmp(entry.name, text, prefixLength) == 0) {
            kind = entry.kind;
            offset = pointFromText(plus + 1);
            return true;
        }
    }
    return false;
}

}  // namespace entities::spell
