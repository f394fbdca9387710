/*
 * Finds and reads files by name. Virtual files held in memory come first; otherwise an absolute
 * path is used as it stands, and a relative name is tried in each search path in order and then in
 * the resource root. readAll returns a buffer that the caller must free with delete[], and records
 * a failed read in MissLog.
 */
#include "engine/Files.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/Log.h"
#include "engine/MissLog.h"

namespace engine {

namespace {

Files*& instance() {
    static Files* files = nullptr;
    return files;
}

bool isAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

std::string asFolder(const std::string& path) {
    // An empty path stays empty, because adding a slash would turn it into the root folder.
    if (path.empty() || path.back() == '/') return path;
    return path + '/';
}

bool isRegularFile(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The whole file, or nothing when it cannot be opened or read to its end.
std::optional<std::string> readFile(const std::string& path) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return std::nullopt;
    std::string bytes;
    char buffer[64 * 1024];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, got);
    // fread returns 0 at the end of the file and also on an error, so without this test a partly
    // read file would pass as complete.
    if (std::ferror(file.get())) {
        log("file %s: read error", path.c_str());
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

Files* Files::getInstance() {
    if (instance() == nullptr) instance() = new Files();
    return instance();
}

void Files::destroyInstance() {
    delete instance();
    instance() = nullptr;
}

void Files::setResourceRoot(const std::string& path) { resourceRoot_ = asFolder(path); }

void Files::setSearchPaths(const std::vector<std::string>& paths) { searchPaths_ = paths; }

void Files::setWritableFolder(const std::string& path) { writableFolder_ = asFolder(path); }

std::vector<std::string> Files::candidates(const std::string& name) const {
    std::vector<std::string> list;
    for (const std::string& path : searchPaths_) {
        // With the resource root "res/" and the search path "hd", the name "a.png" becomes
        // "res/hd/a.png". An absolute search path is not placed under the root.
        const std::string folder = asFolder(isAbsolute(path) ? path : resourceRoot_ + path);
        list.push_back(folder + name);
    }
    list.push_back(resourceRoot_ + name);
    return list;
}

std::string Files::fullPath(const std::string& name) const {
    if (name.empty() || virtualFiles_.count(name)) return name;
    if (isAbsolute(name)) return name;
    for (const std::string& candidate : candidates(name)) {
        if (isRegularFile(candidate)) return candidate;
    }
    // A name found nowhere comes back unchanged, so the result does not prove that the file
    // exists.
    return name;
}

bool Files::exists(const std::string& path) const {
    if (virtualFiles_.count(path)) return true;
    return !path.empty() && isRegularFile(fullPath(path));
}

unsigned char* Files::readAll(const std::string& name, const char* /*mode*/, size_t* size) const {
    // Set before anything can fail, so the caller sees a size of 0 along with a null result.
    if (size) *size = 0;
    std::optional<std::string> bytes;
    // Virtual files match on the exact name given and hide a file of the same name on disk.
    if (auto found = virtualFiles_.find(name); found != virtualFiles_.end()) {
        bytes = found->second;
    } else if (!name.empty()) {
        bytes = readFile(fullPath(name));
    }
    if (!bytes) {
        MissLog::record("file", name);
        return nullptr;
    }
    // One spare byte so that an empty file still reads as a (non-null) buffer.
    auto* out = new unsigned char[bytes->size() + 1];
    std::memcpy(out, bytes->data(), bytes->size());
    // The spare byte is zeroed, which ends the buffer like a C string; it is not counted in size.
    out[bytes->size()] = 0;
    if (size) *size = bytes->size();
    return out;
}

std::optional<PlistValue> Files::readPlist(const std::string& name) const {
    size_t size = 0;
    // Takes over the buffer from readAll; the array form frees it with the delete[] that its new[]
    // needs.
    std::unique_ptr<unsigned char[]> bytes(readAll(name, "rb", &size));
    if (!bytes) return std::nullopt;
    return PlistValue::parse(reinterpret_cast<const char*>(bytes.get()), size, name);
}

void Files::registerVirtualFile(const std::string& name, std::string bytes) { virtualFiles_[name] = std::move(bytes); }

void Files::clearVirtualFiles() { virtualFiles_.clear(); }

}  // namespace engine
