#pragma once

#include <string>

namespace engine {

// No window exists: the box is recorded with the frame number and logged. Any thread.
void showMessageBox(const std::string& text, const std::string& title);

}  // namespace engine
