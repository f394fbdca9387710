#pragma once
// The battle fuzzer's replies: records of a u16 opcode, a u16 body length and the body
// (little-endian; the last record takes what is left).

#include <cstddef>
#include <cstdint>

#include "shared/function.h"

namespace support {

// Once per fuzzing run: the engine stand-in and the sample data's tables; true when they parsed.
bool sampleTablesParsed();
// Calls handle with each record's opcode and body, in order.
void forEachReplyRecord(const std::uint8_t* data, std::size_t size,
                        const shared::function<void(std::uint16_t, const std::uint8_t*, std::size_t)>& handle);

}  // namespace support
