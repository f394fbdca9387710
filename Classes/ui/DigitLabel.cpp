/*
 * Makes a digit label from a character-map picture or, when that fails, a blank one that still
 * reports the size of its text. Callers get the base type either way.
 */
#include "ui/DigitLabel.h"

#include "engine/Log.h"

namespace ui {

engine::CharMapLabel* DigitLabel::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                                         int itemHeight, int startChar) {
    if (engine::CharMapLabel* label = engine::CharMapLabel::create(text, charMapFile, itemWidth, itemHeight, startChar))
        return label;
    engine::log("digit picture missing: %s", charMapFile.c_str());
    return engine::createAutoreleased<DigitLabel>(text, itemWidth, itemHeight);
}

bool DigitLabel::init(const std::string& text, int itemWidth, int itemHeight) {
    if (!engine::RgbaNode::init()) return false;
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    cellWidth = itemWidth;
    cellHeight = itemHeight;
    // The cell sizes must be stored first, as setText multiplies by them: "120" in cells 10 wide
    // gives a width of 30.
    setText(text);
    return true;
}

void DigitLabel::setText(const std::string& text) {
    engine::CharMapLabel::setText(text);
    setContentSize(engine::Size(static_cast<float>(text.size()) * static_cast<float>(cellWidth),
                                static_cast<float>(cellHeight)));
}

}  // namespace ui
