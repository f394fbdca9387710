/*
 * Builds a fixed-size table row: a stretched background, three labels and two buttons. The labels
 * start with placeholder text and are reached through the getters. Positions are measured from the
 * row's lower left corner, with each child centred on half the row height.
 */
#include "ui/guild/AltarCell.h"

#include <string>

#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "ui/Button.h"

namespace ui::guild {

namespace {

const engine::Size kRowSize(723, 56);

engine::Label* addLabel(engine::Node* parent, const std::string& text, float x) {
    engine::Label* label = engine::Label::create(text, "HelveticaNeue", 18);
    label->setColor(engine::Rgb{200, 166, 130});
    label->setPosition(x, kRowSize.height / 2);
    parent->addChild(label);
    return label;
}

}  // namespace

AltarCell* AltarCell::create() { return engine::createAutoreleased<AltarCell>(); }

bool AltarCell::init() {
    if (!engine::TableCell::init()) return false;
    engine::NineSlice* background = engine::NineSlice::createWithFrameName("ui/guild/cell_bg.png");
    // A missing frame falls back to an empty nine-slice, so the calls below still have an object
    // to work on.
    if (!background) background = engine::NineSlice::create();
    background->setPreferredSize(kRowSize);
    background->setPosition(kRowSize.width / 2, kRowSize.height / 2);
    addChild(background);
    nameLabel = addLabel(this, "", 100);
    levelLabel = addLabel(this, "LV0", 260);
    valueLabel = addLabel(this, "0", 400);
    const char* frames[] = {"ui/guild/btn_approval_agree_n.png", "ui/guild/btn_approval_igonre_n.png"};
    float x = 560;
    for (const char* frame : frames) {
        // The same frame serves as normal and pressed picture. The buttons land at x 560 and 640.
        Button* button = Button::create(frame, frame);
        button->setPosition(x, kRowSize.height / 2);
        addChild(button);
        x += 80;
    }
    return true;
}

}  // namespace ui::guild
