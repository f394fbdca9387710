#pragma once

#include <string>

namespace engine::utf8 {

// Malformed bytes decode as U+FFFD, one per byte, so every input has a defined length.
std::u32string decode(const std::string& text);
std::string encode(const std::u32string& text);
size_t countCodePoints(const std::string& text);

}  // namespace engine::utf8
