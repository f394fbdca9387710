/*
 * Converts between dotted version text and four numeric fields; the fourth is printed only when
 * asked for.
 */
#include "shared/VersionInfo.h"

#include <vector>

#include "shared/StringUtils.h"

namespace shared {

void VersionInfo::readFromString(const std::string& text) {
    std::vector<int> parts = stringSplitToInt(text, '.');
    uint32_t* fields[] = {&major, &minor, &patch, &build};
    // Every field is written on each call, so no old value survives: parts 1 and 2 give 1, 2, 0,
    // 0, and a fifth part is ignored.
    for (size_t i = 0; i < 4; ++i) *fields[i] = i < parts.size() ? static_cast<uint32_t>(parts[i]) : 0;
}

void VersionInfo::writeToString(std::string& out, bool withBuild) const {
    out = toWellFormatString();
    if (withBuild) out += "." + std::to_string(static_cast<int>(build));
}

std::string VersionInfo::toWellFormatString() const {
    // Printed as signed, as the "%d" form always did.
    return std::to_string(static_cast<int>(major)) + "." + std::to_string(static_cast<int>(minor)) + "." +
           std::to_string(static_cast<int>(patch));
}

}  // namespace shared
