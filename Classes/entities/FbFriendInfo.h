#pragma once

#include <string>

namespace entities {

// One Facebook friend as the Java side reports it: three texts in its order.
struct FbFriendInfo {
    std::string first;
    std::string second;
    std::string third;

    bool operator==(const FbFriendInfo& other) const = default;
};

}  // namespace entities
