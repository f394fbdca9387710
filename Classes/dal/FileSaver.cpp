/*
 * Creates folders and writes files by way of a temporary name, reporting failure through the
 * return value.
 */
#include "dal/FileSaver.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "engine/Log.h"

namespace dal {

namespace {
const char* kTemporarySuffix = ".download~";
}

bool FileSaver::makeDirectory(const std::string& path) {
    if (mkdir(path.c_str(), 0755) == 0) return true;
    struct stat info;
    // The existing entry may be a plain file, so stat confirms that it is a folder.
    return errno == EEXIST && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool FileSaver::makeParentDirectories(const std::string& root, const std::string& relative) {
    // For "a/b/c.png" this makes "a", then "a/b", each under root. Starting at 1 skips a leading
    // slash.
    for (size_t slash = relative.find('/', 1); slash != std::string::npos; slash = relative.find('/', slash + 1))
        if (!makeDirectory(root + relative.substr(0, slash))) return false;
    return true;
}

bool FileSaver::writeWhole(const std::string& path, const char* data, size_t size) {
    std::string temporary = path + kTemporarySuffix;
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return false;
    bool written = std::fwrite(data, 1, size, file) == size;
    // fclose comes first in the expression so that the file is closed even after a short write.
    written = std::fclose(file) == 0 && written;
    if (written && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    engine::log("write file={%s} fail!", path.c_str());
    std::remove(temporary.c_str());
    return false;
}

}  // namespace dal
