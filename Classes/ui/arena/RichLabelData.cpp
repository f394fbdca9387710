/*
 * Fills a text run with its string, font, size and colour, copying each value into the object, so
 * the caller's arguments may go away afterwards.
 */
#include "ui/arena/RichLabelData.h"

namespace ui::arena {

RichLabelData* RichLabelData::create(const std::string& text, const std::string& fontName, float fontSize,
                                     const engine::Rgb& colour) {
    return engine::createAutoreleased<RichLabelData>(text, fontName, fontSize, colour);
}

bool RichLabelData::init(const std::string& runText, const std::string& font, float size, const engine::Rgb& runColour) {
    text = runText;
    fontName = font;
    fontSize = size;
    colour = runColour;
    return true;
}

}  // namespace ui::arena
