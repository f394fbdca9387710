#pragma once

#include <string>

namespace engine::utf8 {

// Malformed bytes decode as U+FFFD, one per byte, so every input has a defined length.
std::u32string decode(const std::string& text);
std::string encode(const std::u32string& text);
size_t countCodePoints(const std::string& text);
// The byte after the code point decode reads at `at`: a malformed byte is one code point.
size_t nextBoundary(const std::string& text, size_t at);

}  // namespace engine::utf8
