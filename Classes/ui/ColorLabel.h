#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"
#include "ui/LabelInfo.h"

namespace engine {
class Label;
}

namespace ui {

// Text made of differently coloured runs, given by the caller: appended side by side, or laid out
// in lines of a width below the node's origin. Anchored at its lower-left corner.
class ColorLabel : public engine::Node {
public:
    static ColorLabel* create();

    bool init() override;
    // Appends a run at the right end. Spacing -1 keeps the text, 0 adds a blank on each side,
    // 1 one before, anything else one after.
    void setString(signed char spacing, const char* text, const engine::Rgb& colour, float fontSize,
                   const char* fontName);
    void setString(const char* text, const engine::Rgb& colour, float fontSize, const char* fontName);
    // Lines of at most lineWidth, each fontSize below the last, broken at blanks; a word wider than
    // the line is broken between characters. A width below 1 appends the runs on one line.
    void setString(const std::vector<LabelInfo>& runs, float lineWidth, float fontSize, const char* fontName);
    // Removes the labels of the wrapping layout; appended runs stay.
    void resetString();

    // Fits text into width on the label's line; -1 when it fits whole, else the byte where the
    // line ends (the rest starts there, after the blank when it is one). May move the label to a
    // new line when not even its first word fits beside what the line holds.
    int trimStr(const std::string& text, engine::Label* label, float width);
    engine::Label* getLabel(const engine::Rgb& colour, const engine::Point& point, float fontSize, const char* fontName);

    float getCursorX() const { return cursorX; }
    float getLineOffset() const { return lineOffset; }
    const std::vector<engine::Label*>& getRunLabels() const { return runLabels; }

private:
    int fitWords(const std::string& text, engine::Label* label, float width, size_t firstBlank);
    int breakWord(const std::string& text, engine::Label* label, float width);
    // Lays one run out from the cursor on; the widest line end it reached.
    float layOutRun(const LabelInfo& run, float fontSize, const char* fontName);

    // Floats: on 16 bits a cursor past the line end or a tall text wraps around.
    float cursorX = 0;
    float lineOffset = 0;
    float lineWidth = 0;
    float blankWidth = 0;
    std::vector<engine::Label*> runLabels;
};

}  // namespace ui
