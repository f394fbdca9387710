#pragma once

#include <cstddef>

namespace engine {

// Inflates a zlib or gzip stream (told apart by its header). Answers the inflated length and
// a buffer owned by the caller (delete[]), or a value <= 0 and null on failure.
long inflateMemory(const unsigned char* input, size_t length, unsigned char** output);

}  // namespace engine
