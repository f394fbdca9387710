/*
 * Creates a menu item with a centred title and couples its selected state to being disabled.
 * Selecting a tab recolours the title and disables the item, so the menu draws the third image and
 * takes no further clicks on it; deselecting reverses both.
 */
#include "ui/TabItem.h"

#include "engine/Label.h"

namespace ui {

namespace {
const engine::Rgb kSelectedColour{255, 238, 160};
const engine::Rgb kUnselectedColour{255, 158, 39};
}  // namespace

TabItem* TabItem::create(const char* title, engine::Node* normal, engine::Node* selected, engine::Node* disabled,
                         engine::Object* target, engine::MenuHandler selector) {
    auto* item = new TabItem();
    if (!item->init(title, normal, selected, disabled, target, selector)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool TabItem::init(const char* title, engine::Node* normal, engine::Node* selected, engine::Node* disabled,
                   engine::Object* target, engine::MenuHandler selector) {
    if (!initWithImages(normal, selected, disabled, target, selector)) return false;
    // A null title becomes an empty one, so titleLabel exists for setSelected.
    titleLabel = engine::Label::create(title ? title : "", "HelveticaNeue-Bold", 24, engine::Size(),
                                       engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    titleLabel->setShadow(engine::Size(3, -2), 0, 0);
    // The title is centred on the normal image, so the other two images should have the same size.
    const engine::Size& size = normal->getContentSize();
    titleLabel->setPosition(size.width / 2, size.height / 2);
    addChild(titleLabel, 1);
    // Starts unselected; this must follow the label's creation, because setSelected colours it.
    setSelected(false);
    return true;
}

void TabItem::setSelected(bool selected) {
    titleLabel->setColor(selected ? kSelectedColour : kUnselectedColour);
    setEnabled(!selected);
}

}  // namespace ui
