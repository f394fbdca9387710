#pragma once

#include <cstdint>

namespace dal {

// The open and close times (absolute wall-clock seconds) of one time-limited feature.
struct FunctionInfo {
    int functionId = 0;
    std::uint32_t openTime = 0;
    std::uint32_t closeTime = 0;

    bool isOpen() const;
    bool isClosed() const;
    std::uint32_t getOpenRemainSeconds() const;
    std::uint32_t getCloseRemainSeconds() const;
};

}  // namespace dal
