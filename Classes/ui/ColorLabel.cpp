/*
 * Lays out runs of coloured text, one label or more per run, either on a single growing line or
 * wrapped to a width. For wrapping, cursorX and lineOffset carry the pen from run to run:
 * layOutRun places a label, trimStr cuts its text to the room left and reports where the rest
 * begins, and the loop puts that rest on new lines. Lines go down from the node's origin, so their
 * y values are negative.
 */
#include "ui/ColorLabel.h"

#include <algorithm>

#include "engine/Label.h"
#include "engine/Utf8.h"

namespace ui {

namespace {

// Blanks by value: -1 adds none, 0 one on each side, 1 one in front, and other values one behind.
std::string spaced(signed char spacing, const std::string& text) {
    switch (spacing) {
        case -1: return text;
        case 0: return " " + text + " ";
        case 1: return " " + text;
        default: return text + " ";
    }
}

float widthOf(const engine::Label* label) { return label->getContentSize().width; }

float rightOf(const engine::Label* label) { return label->getPositionX() + widthOf(label); }

// A cut at a blank drops that blank, a cut inside a word drops nothing: "ab cd" cut at 2 resumes
// at 3, "abcdef" cut at 3 resumes at 3. The caller must have ruled out -1.
size_t restStart(const std::string& text, int lineEnd) {
    const auto end = static_cast<size_t>(lineEnd);
    return end < text.size() && text[end] == ' ' ? end + 1 : end;
}

}  // namespace

ColorLabel* ColorLabel::create() { return engine::createAutoreleased<ColorLabel>(); }

bool ColorLabel::init() {
    if (!engine::Node::init()) return false;
    setAnchorPoint(engine::Point(0, 0));
    return true;
}

void ColorLabel::setString(signed char spacing, const char* text, const engine::Rgb& colour, float fontSize,
                           const char* fontName) {
    engine::Label* label = engine::Label::create(spaced(spacing, text ? text : ""), fontName ? fontName : "", fontSize);
    label->setAnchorPoint(engine::Point(0, 0));
    label->setColor(colour);
    const engine::Size size = getContentSize();
    // The current width is where the next run starts: a run 30 wide added to a node 50 wide sits
    // at x 50 and makes it 80.
    label->setPosition(size.width, 0);
    addChild(label);
    const engine::Size& runSize = label->getContentSize();
    setContentSize(engine::Size(size.width + runSize.width, std::max(size.height, runSize.height)));
}

void ColorLabel::setString(const char* text, const engine::Rgb& colour, float fontSize, const char* fontName) {
    setString(-1, text, colour, fontSize, fontName);
}

void ColorLabel::setString(const std::vector<LabelInfo>& runs, float width, float fontSize, const char* fontName) {
    lineWidth = width;
    // No usable width means no wrapping; the runs are appended side by side.
    if (width < 1) {
        for (const LabelInfo& run : runs) setString(run.text.c_str(), run.colour, fontSize, fontName);
        return;
    }
    cursorX = 0;
    // Labels are anchored at their lower left, so the first line already sits one font size down,
    // cut to a whole number: 18.5 gives 18.
    lineOffset = static_cast<float>(static_cast<int>(fontSize));
    blankWidth = engine::Label::create(" ", fontName ? fontName : "", fontSize)->getContentSize().width;
    float widest = 0;
    for (const LabelInfo& run : runs) widest = std::max(widest, layOutRun(run, fontSize, fontName));
    setContentSize(engine::Size(widest, lineOffset));
}

float ColorLabel::layOutRun(const LabelInfo& run, float fontSize, const char* fontName) {
    if (cursorX >= lineWidth) {
        // The last run ended within a blank of the edge: nothing fits beside it.
        cursorX = 0;
        lineOffset += fontSize;
    }
    engine::Label* label = getLabel(run.colour, engine::Point(cursorX, -lineOffset), fontSize, fontName);
    // -1 means that the whole text is placed; any other value is the byte index where this line
    // ends. trimStr may also have moved the label to a new line.
    int lineEnd = trimStr(run.text, label, lineWidth - cursorX);
    float widest = rightOf(label);
    std::string rest = run.text;
    while (lineEnd != -1) {
        // Each cut takes at least one character or blank off the text, so the loop ends.
        rest = rest.substr(restStart(rest, lineEnd));
        cursorX = 0;
        lineOffset += fontSize;
        label = getLabel(run.colour, engine::Point(0, -lineOffset), fontSize, fontName);
        lineEnd = trimStr(rest, label, lineWidth);
        widest = std::max(widest, rightOf(label));
    }
    // The next run starts one blank further on, and the width returned counts that blank: an edge
    // at 90 and a blank of 5 give 95.
    cursorX = rightOf(label) + blankWidth;
    return std::max(widest, cursorX);
}

void ColorLabel::resetString() {
    for (engine::Label* label : runLabels) label->removeFromParent();
    runLabels.clear();
}

engine::Label* ColorLabel::getLabel(const engine::Rgb& colour, const engine::Point& point, float fontSize,
                                    const char* fontName) {
    engine::Label* label = engine::Label::create("", fontName ? fontName : "", fontSize);
    label->setAnchorPoint(engine::Point(0, 0));
    label->setHorizontalAlignment(engine::TextHAlignment::Left);
    label->setColor(colour);
    label->setPosition(point);
    addChild(label);
    // Recorded so that resetString can find and remove the label.
    runLabels.push_back(label);
    return label;
}

int ColorLabel::trimStr(const std::string& text, engine::Label* label, float width) {
    label->setText(text);
    if (widthOf(label) <= width) return -1;
    const size_t blank = text.find(' ');
    // With no blank in the text, the length is npos and the whole text is measured as one word.
    label->setText(text.substr(0, blank));
    if (blank != std::string::npos && widthOf(label) < width) return fitWords(text, label, width, blank);
    if (label->getPositionX() > 0) {
        // Not even the first word fits beside the line's earlier runs: the run starts a new line.
        label->setText(text);
        cursorX = 0;
        const float height = label->getContentSize().height;
        label->setPosition(0, label->getPositionY() - height);
        lineOffset += height;
        // The label is now at x 0, so the nested call cannot come back to this branch.
        return widthOf(label) > lineWidth ? trimStr(text, label, lineWidth) : -1;
    }
    return breakWord(text, label, width);
}

// Adds words until the line is full. For "aa bb cc" with room for "aa bb", the blank moves from 2
// to 5, no further blank is found, and 5 is returned, leaving "cc". The last word needs no
// measuring, because trimStr has already found the whole text too wide.
int ColorLabel::fitWords(const std::string& text, engine::Label* label, float width, size_t blank) {
    size_t lineEnd = blank;
    while (widthOf(label) < width) {
        const size_t next = text.find(' ', blank + 1);
        if (next == std::string::npos) {
            lineEnd = blank;
            break;
        }
        label->setText(text.substr(0, next));
        lineEnd = blank;
        blank = next;
    }
    label->setText(text.substr(0, lineEnd));
    return static_cast<int>(lineEnd);
}

// For "abcdef" with room for three letters, end goes from 1 to 3, "abcd" is too wide, and 3 is
// returned. Cutting at character boundaries keeps multi-byte UTF-8 characters whole.
int ColorLabel::breakWord(const std::string& text, engine::Label* label, float width) {
    // The longest head of whole characters that fits, and at least one character per line.
    size_t end = engine::utf8::nextBoundary(text, 0);
    for (size_t next = end; next < text.size(); end = next) {
        next = engine::utf8::nextBoundary(text, end);
        label->setText(text.substr(0, next));
        if (widthOf(label) > width) break;
    }
    label->setText(text.substr(0, end));
    // A single character wider than the line is a line of its own.
    return end < text.size() ? static_cast<int>(end) : -1;
}

}  // namespace ui
