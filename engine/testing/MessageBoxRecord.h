#pragma once

#include <vector>

#include "engine/MessageBox.h"

namespace engine::testing {

// The native message boxes shown so far.
class MessageBoxRecord {
public:
    static std::vector<ShownMessageBox> shown();
    static void clear();
};

}  // namespace engine::testing
