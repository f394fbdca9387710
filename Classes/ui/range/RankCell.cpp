/*
 * Gives ranking rows their common look: a background that sets the row's size and shows the
 * selection, and labels centred on it. A subclass calls initRow first, then adds its labels.
 */
#include "ui/range/RankCell.h"

#include <cstdio>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/FrameSprite.h"

namespace ui::range {

namespace {

constexpr engine::Rgb kValueColour{200, 166, 130};

}  // namespace

bool RankCell::initRow() {
    if (!engine::TableCell::init()) return false;
    background = FrameSprite::create("ui/range/cell_bg.png");
    background->setAnchorPoint(engine::Point(0.5f, 0));
    addChild(background);
    return true;
}

engine::Label* RankCell::addLabel(float x) {
    engine::Label* label = engine::Label::create("", "HelveticaNeue", 18);
    label->setColor(kValueColour);
    label->setPosition(x, middle());
    addChild(label);
    return label;
}

// Reads the background, so it may be called only after initRow has succeeded.
float RankCell::middle() const { return background->getContentSize().height / 2; }

void RankCell::onEnter() {
    engine::TableCell::onEnter();
    setAnchorPoint(engine::Point(0, 0));
    // The table places the row itself: the background moves instead, its left edge on the row's.
    background->setPositionX(background->getContentSize().width / 2);
}

void RankCell::setSelected(bool on) {
    // Only the frame is swapped, so the background keeps its position and anchor. If no sprite can
    // be made, the old look stays.
    if (engine::Sprite* frame = engine::Sprite::createWithFrameName(on ? "ui/range/cell_bg_select.png" : "ui/range/cell_bg.png"))
        background->setFrame(frame->getFrame());
}

std::string RankCell::rankPictureName(unsigned index) {
    char name[32];
    // The longest result, with a ten-digit index, has 25 characters and fits the buffer with its
    // ending null.
    std::snprintf(name, sizeof name, "ui/range/%uST.png", index);
    return name;
}

}  // namespace ui::range
