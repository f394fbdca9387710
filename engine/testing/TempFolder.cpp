/*
 * Gives a test its own writable folder for the object's lifetime, and drops the Settings singleton
 * at both ends so that no store carries over between folders.
 */
#include "testing/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Settings.h"

namespace engine::testing {

TempFolder::TempFolder() : previous_(Files::getInstance()->writableFolder()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "engine-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern then holds the real name.
    if (::mkdtemp(pattern.data()) == nullptr) log("test folder: cannot create %s", pattern.c_str());
    path_ = pattern + '/';
    Files::getInstance()->setWritableFolder(path_);
    // Follows the folder change, so the next store starts from the new folder.
    Settings::destroyInstance();
}

TempFolder::~TempFolder() {
    Settings::destroyInstance();
    Files::getInstance()->setWritableFolder(previous_);
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::write(const std::string& relativeName, const std::string& bytes) const {
    const std::filesystem::path full = std::filesystem::path(path_) / relativeName;
    std::filesystem::create_directories(full.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete on return.
    std::ofstream(full, std::ios::binary) << bytes;
    return full.string();
}

}  // namespace engine::testing
