#pragma once

#include <string>

#include "engine/CharMapLabel.h"

namespace ui {

// Digit labels for the windows. A digit picture missing from the pack gives, with a log line, a
// label that keeps its text and cell sizes but draws nothing, so that callers never hold null.
class DigitLabel : public engine::CharMapLabel {
public:
    static engine::CharMapLabel* create(const std::string& text, const std::string& charMapFile, int itemWidth,
                                        int itemHeight, int startChar);

    using engine::CharMapLabel::init;
    bool init(const std::string& text, int itemWidth, int itemHeight);

    // Sizes the label as the picture's cells would.
    void setText(const std::string& text) override;
    void draw() override {}

private:
    int cellWidth = 0;
    int cellHeight = 0;
};

}  // namespace ui
