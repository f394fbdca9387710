#pragma once

#include <string>

namespace engine::testing {

// A file that exists only in memory under exactly this name; it wins over the disk.
void registerTextFile(const std::string& name, const std::string& bytes);
void clearTextFiles();

}  // namespace engine::testing
