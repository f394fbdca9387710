/*
 * Shows one name and value pair; setData fills both labels, places the value and colours it by
 * code.
 */
#include "ui/workshop/ResetItem.h"

#include "engine/Label.h"
#include "ui/workshop/WorkshopParts.h"

namespace ui::workshop {

namespace {

const engine::Rgb CodeColours[] = {{255, 255, 255}, {0, 255, 0}, {255, 0, 0}};

}  // namespace

ResetItem* ResetItem::create() { return engine::createAutoreleased<ResetItem>(); }

bool ResetItem::init() {
    if (!engine::Node::init()) return false;
    nameLabel = textLabel("", "HelveticaNeue", 16, engine::Rgb{255, 200, 23}, engine::Point(0, 0.5f));
    valueLabel = textLabel("", "HelveticaNeue", 16, CodeColours[0], engine::Point(0, 0.5f));
    addChild(nameLabel);
    addChild(valueLabel);
    return true;
}

void ResetItem::setData(const std::string& name, const std::string& text, std::uint8_t code) {
    nameLabel->setText(name);
    valueLabel->setText(text);
    // Measured after the name is set, so the value starts 3 units past it.
    valueLabel->setPositionX(nameLabel->getContentSize().width + 3);
    // A code above 2 falls back to white instead of reading past the three colours.
    valueLabel->setColor(CodeColours[code <= CODE_WORSE ? code : std::uint8_t{CODE_SAME}]);
}

void ResetItem::clear() {
    setData("", "", CODE_SAME);
    // setData leaves star alone, so it is reset here.
    star = 0;
}

}  // namespace ui::workshop
