#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/PlistValue.h"

namespace engine {

// Finds and reads the app's files: search paths first, then the resource root. Nothing is cached,
// so a file written during the run is found by the next lookup.
class Files {
public:
    static Files* getInstance();
    static void destroyInstance();

    // Folders are kept with a trailing '/'.
    void setResourceRoot(const std::string& path);
    const std::string& getResourceRoot() const { return resourceRoot_; }
    // Relative entries are under the resource root, absolute ones are used as they are.
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // An existing absolute name itself, else the first existing candidate; none: the name unchanged.
    std::string fullPath(const std::string& name) const;
    bool exists(const std::string& path) const;
    // The whole file as bytes owned by the caller (delete[]), or null with size 0. Files are
    // always opened read-only: the mode is accepted and ignored.
    unsigned char* readAll(const std::string& name, const char* mode, size_t* size) const;
    std::optional<PlistValue> readPlist(const std::string& name) const;

    void setWritableFolder(const std::string& path);
    const std::string& writableFolder() const { return writableFolder_; }

    // Files that exist only in memory, under exactly this name; they win over the disk.
    void registerVirtualFile(const std::string& name, std::string bytes);
    void clearVirtualFiles();

private:
    Files() = default;
    std::vector<std::string> candidates(const std::string& name) const;

    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
    std::string writableFolder_;
    std::map<std::string, std::string> virtualFiles_;
};

}  // namespace engine
