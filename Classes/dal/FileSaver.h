#pragma once

#include <cstddef>
#include <string>

namespace dal {

// Writes downloaded files so that a failed write never leaves a partial file in place.
class FileSaver {
public:
    // Makes root + every folder prefix of relative (mode 0755); false when one cannot be made.
    static bool makeParentDirectories(const std::string& root, const std::string& relative);
    // One folder (mode 0755); an existing folder counts as made.
    static bool makeDirectory(const std::string& path);
    // Writes to a temporary name beside path and renames it into place once complete.
    static bool writeWhole(const std::string& path, const char* data, size_t size);
};

}  // namespace dal
