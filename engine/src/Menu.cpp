/*
 * Lays out menu items in a row or column and turns one touch at a time into highlighting and
 * activation. A touch that begins on a visible, enabled item is tracked by its id; moves shift the
 * selection to the item under it, or to none, and its end activates whatever is still selected.
 * The selected item is held by a reference that select swaps, and cancelling or leaving the scene
 * drops the tracking without activating anything.
 */
#include "engine/Menu.h"

#include <cstdarg>
#include <vector>

#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/MenuItem.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

namespace engine {

namespace {

Menu* menuWith(const std::vector<MenuItem*>& items) {
    Menu* menu = Menu::create();
    if (!menu) return nullptr;
    for (MenuItem* item : items) menu->addChild(item);
    return menu;
}

// The children in child order; a menu holds only items.
std::vector<Node*> itemsOf(Node* menu) {
    std::vector<Node*> items;
    for (Node* child : menu->getChildren()) items.push_back(child);
    return items;
}

}  // namespace

Menu* Menu::create(MenuItem* item, ...) {
    std::vector<MenuItem*> items;
    va_list args;
    va_start(args, item);
    // The argument list must end in a null pointer, the only thing that stops this loop. A null
    // first item gives an empty menu.
    for (MenuItem* next = item; next; next = va_arg(args, MenuItem*)) items.push_back(next);
    va_end(args);
    return menuWith(items);
}

Menu* Menu::create() {
    auto* menu = new Menu();
    if (!menu->init()) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

Menu* Menu::createWithArray(Array* items) {
    std::vector<MenuItem*> list;
    if (items) {
        for (Object* object : *items) {
            // Null entries and objects of other types are skipped by the cast.
            if (auto* item = dynamic_cast<MenuItem*>(object)) list.push_back(item);
        }
    }
    return menuWith(list);
}

Menu* Menu::createWithItem(MenuItem* item) { return menuWith(item ? std::vector<MenuItem*>{item} : std::vector<MenuItem*>{}); }

Menu::~Menu() {
    if (selectedItem_) selectedItem_->release();
}

bool Menu::init() {
    if (!Layer::init()) return false;
    const Size window = Director::getInstance()->getWindowSize();
    setContentSize(window);
    setPosition(Point(window.width / 2, window.height / 2));
    setTouchPriority(kDefaultPriority);
    setTouchEnabled(true);
    return true;
}

void Menu::alignHorizontally(float padding) {
    const std::vector<Node*> items = itemsOf(this);
    float total = padding * (items.empty() ? 0 : static_cast<float>(items.size() - 1));
    for (Node* item : items) total += item->getContentSize().width * item->getScaleX();
    // The row is centred on x 0, with one gap fewer than items. Widths 100 and 50 with padding 10
    // make 160, so x starts at -80 and the items' middles land at -30 and 55.
    float x = -total / 2;
    for (Node* item : items) {
        const float width = item->getContentSize().width * item->getScaleX();
        item->setPosition(Point(x + width / 2, 0));
        x += width + padding;
    }
}

void Menu::alignVertically(float padding) {
    const std::vector<Node*> items = itemsOf(this);
    float total = padding * (items.empty() ? 0 : static_cast<float>(items.size() - 1));
    for (Node* item : items) total += item->getContentSize().height * item->getScaleY();
    // Starts at the top and goes down, since y points up. Heights 40 and 20 with padding 10 make
    // 70, so the middles land at 15 and -25.
    float y = total / 2;
    for (Node* item : items) {
        const float height = item->getContentSize().height * item->getScaleY();
        item->setPosition(Point(0, y - height / 2));
        y -= height + padding;
    }
}

bool Menu::isShownUpTheChain() const {
    // A node's visible flag tells only about itself, so a hidden ancestor has to be looked for.
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

MenuItem* Menu::itemForTouch(Touch* touch) const {
    // Where items overlap, the first match in child order is taken.
    for (Node* child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        const Point local = item->convertTouchToNodeSpace(touch);
        const Size& size = item->getContentSize();
        if (Rect(0, 0, size.width, size.height).containsPoint(local)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    // Retained before the previous item is released, so selecting the same item again cannot free
    // it.
    if (item) item->retain();
    MenuItem* previous = selectedItem_;
    selectedItem_ = item;
    if (previous) {
        previous->unselected();
        previous->release();
    }
    if (item) item->selected();
}

bool Menu::onTouchBegan(Touch* touch, TouchEvent*) {
    // A second finger is refused while the first is tracked.
    if (trackedTouch_ >= 0 || !enabled_ || !isShownUpTheChain()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    trackedTouch_ = touch->getId();
    select(item);
    return true;
}

void Menu::onTouchMoved(Touch* touch, TouchEvent*) {
    if (touch->getId() != trackedTouch_) return;
    MenuItem* item = itemForTouch(touch);
    // Acting only on a change keeps selected and unselected from firing on every small move within
    // one item.
    if (item != selectedItem_) select(item);
}

void Menu::onTouchEnded(Touch* touch, TouchEvent*) {
    if (touch->getId() != trackedTouch_) return;
    MenuItem* item = selectedItem_;
    // stopTracking releases the menu's own reference, so this one carries the item through
    // activate.
    if (item) item->retain();
    stopTracking();
    // The handler may remove the menu or the item; both stay alive until it returns.
    if (item) {
        item->activate();
        item->release();
    }
}

void Menu::onTouchCancelled(Touch* touch, TouchEvent*) {
    if (touch->getId() != trackedTouch_) return;
    stopTracking();
}

void Menu::stopTracking() {
    trackedTouch_ = -1;
    select(nullptr);
}

void Menu::registerTouchHandler() {
    Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, getTouchPriority(), true);
}

void Menu::onExit() {
    // Leaving in the middle of a touch would otherwise keep the id set, and onTouchBegan would
    // refuse every later touch.
    stopTracking();
    Layer::onExit();
}

}  // namespace engine
