#pragma once

#include <string>

namespace engine::testing {

// A fresh writable folder for one test: set as the engine's writable folder with a settings store
// that starts from it; removed with everything in it, and the old folder restored, at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // With a trailing '/'.
    const std::string& path() const { return path_; }
    // Writes a file under the folder (sub-folders are created); answers its full path.
    std::string write(const std::string& relativeName, const std::string& bytes) const;

private:
    std::string path_;
    std::string previous_;
};

}  // namespace engine::testing
