/*
 * Builds a count badge that starts hidden with an empty label; setNumber then switches its
 * visibility and its text together.
 */
#include "ui/workshop/ProductNumTip.h"

#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/bag/BagArt.h"

namespace ui::workshop {

ProductNumTip* ProductNumTip::create() { return engine::createAutoreleased<ProductNumTip>(); }

bool ProductNumTip::init() {
    if (!engine::Node::init()) return false;
    engine::Sprite* background = bag::bagSprite("ui/workshop/product/tip_bg.png");
    addChild(background);
    setContentSize(background->getContentSize());
    label = engine::Label::create("", "HelveticaNeue-Bold", 14);
    addChild(label);
    setVisible(false);
    return true;
}

void ProductNumTip::setNumber(int number) {
    setVisible(number >= 1);
    // Below 1 the label keeps its old text, unseen. 99 reads "99" and 100 reads "...".
    if (number < 1) return;
    label->setText(number >= 100 ? "..." : std::to_string(number));
}

}  // namespace ui::workshop
