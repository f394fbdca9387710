/*
 * Passes in-memory files to the Files singleton, which holds them until they are cleared.
 */
#include "testing/FileHooks.h"

#include "engine/Files.h"

namespace engine::testing {

void registerTextFile(const std::string& name, const std::string& bytes) {
    Files::getInstance()->registerVirtualFile(name, bytes);
}

void clearTextFiles() { Files::getInstance()->clearVirtualFiles(); }

}  // namespace engine::testing
