/*
 * Creates an empty text run in white HelveticaNeue of size 18; resetDefaultParameter brings a used
 * run back to that state.
 */
#include "ui/mysteryShop/RichLabelData.h"

namespace ui::mysteryShop {

RichLabelData* RichLabelData::create() { return engine::createAutoreleased<RichLabelData>(); }

bool RichLabelData::init() {
    resetDefaultParameter();
    return true;
}

void RichLabelData::resetDefaultParameter() {
    text.clear();
    fontName = "HelveticaNeue";
    fontSize = 18;
    colour = engine::Rgb{255, 255, 255};
}

}  // namespace ui::mysteryShop
