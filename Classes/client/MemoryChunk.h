#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace client {

// One pooled buffer; RefMemoryChunk values count the references to it.
struct MemoryChunk {
    explicit MemoryChunk(std::size_t chunkSize) : data(new std::uint8_t[chunkSize]), size(chunkSize) {}

    std::unique_ptr<std::uint8_t[]> data;
    std::size_t size;
    unsigned referenceCount = 0;
};

}  // namespace client
