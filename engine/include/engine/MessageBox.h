#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// No window exists: the box is recorded with the frame number and logged. Any thread.
void showMessageBox(const std::string& text, const std::string& title);

struct ShownMessageBox {
    std::string text;
    std::string title;
    uint64_t frame = 0;  // the director's frame count at the call, 0 without a director
};
// Every box shown so far, in order.
std::vector<ShownMessageBox> shownMessageBoxes();
void clearShownMessageBoxes();

}  // namespace engine
