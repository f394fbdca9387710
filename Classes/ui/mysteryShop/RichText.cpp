/*
 * Turns styled runs into one label per UTF-8 character and wraps those labels into lines. addLabel
 * appends to the characters already there and then lays all of them out again, so lines is rebuilt
 * on each call. setFixedWidth only stores the width, which takes effect at the next addLabel. The
 * vectors hold plain pointers to child labels, so they have to be emptied together with the
 * children.
 */
#include "ui/mysteryShop/RichText.h"

#include <algorithm>

#include "engine/Label.h"
#include "ui/mysteryShop/RichLabelData.h"

namespace ui::mysteryShop {

namespace {

// Bytes below 0xC0 include stray continuation bytes, which count as one-byte characters.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0xC0) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return 4;
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

RichText* RichText::create() { return engine::createAutoreleased<RichText>(); }

std::vector<std::string> RichText::splitCharacters(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t length = sequenceLength(static_cast<unsigned char>(text[i]));
        // A lead byte without all its continuation bytes stands alone.
        for (std::size_t k = 1; k < length; ++k) {
            // The bounds test comes before the read. A text ending in E4 B8 announces three bytes
            // but has two, so E4 and B8 become separate parts.
            if (i + k >= text.size() || !isContinuation(static_cast<unsigned char>(text[i + k]))) {
                length = 1;
                break;
            }
        }
        parts.push_back(text.substr(i, length));
        i += length;
    }
    return parts;
}

bool RichText::init() {
    if (!engine::Node::init()) return false;
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    return true;
}

void RichText::setFixedWidth(float width) { fixedWidth = width; }

void RichText::addLabel(const RichLabelData* run) {
    if (!run) return;
    for (const std::string& character : splitCharacters(run->text)) {
        // The cap counts characters across all runs added since the last clear, not per run.
        if (characters.size() >= kMaxCharacters) break;
        engine::Label* label = engine::Label::create(character, run->fontName, run->fontSize);
        label->setColor(run->colour);
        addChild(label);
        characters.push_back(label);
    }
    layoutLabel();
}

void RichText::clearAllLabel() {
    for (engine::Label* label : characters) label->removeFromParent();
    characters.clear();
    lines.clear();
    setContentSize(engine::Size(0, 0));
}

// Puts each label half its own height above the line's bottom, so mixed font sizes share a bottom
// edge.
void RichText::closeLine(std::vector<engine::Label*>& line, float top, float height) {
    for (engine::Label* label : line) label->setPositionY(top - height + label->getContentSize().height / 2);
    lines.push_back(line);
    line.clear();
}

void RichText::layoutLabel() {
    lines.clear();
    std::vector<engine::Label*> line;
    float x = 0, top = 0, height = 0, total = 0;
    for (engine::Label* label : characters) {
        const engine::Size size = label->getContentSize();
        // At width 100, three characters of 30 fit and the fourth, reaching 120, wraps. The empty
        // test lets a character wider than the whole width take a line of its own.
        if (fixedWidth > 0 && x + size.width > fixedWidth && !line.empty()) {
            closeLine(line, top, height);
            top -= height;
            total += height;
            x = 0;
            height = 0;
        }
        height = std::max(height, size.height);
        label->setPositionX(x + size.width / 2);
        x += size.width;
        line.push_back(label);
    }
    const float lastHeight = height;
    if (!line.empty()) closeLine(line, top, height);
    total += lastHeight;
    setContentSize(engine::Size(fixedWidth > 0 && lastHeight > 0 ? fixedWidth : x, total));
    // Lines were placed downwards from 0, so the total height lifts them into the node. Two lines
    // of height 20 sit at -10 and -30 and end at 30 and 10.
    for (engine::Label* label : characters) label->setPositionY(label->getPositionY() + total);
}

}  // namespace ui::mysteryShop
