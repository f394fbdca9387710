/*
 * Shows a modal list of rewards with one button. open hands the drops to initWithDropItems, which
 * keeps those for the character's profession and then builds the title and table; the table reads
 * its rows back through cellCount and cellAt, both of which work on the filtered list. The button
 * is made on entering, because its art depends on the type stored by init. Touches of the table
 * are registered in onEnter and removed in onExit, so the two must stay paired.
 */
#include "ui/droplist/UIDropListBox.h"

#include <utility>

#include "SpriteFrameMgr.h"
#include "dal/Character.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "engine/TouchDispatcher.h"
#include "ui/Button.h"
#include "ui/OpenWindow.h"
#include "ui/bag/BagArt.h"
#include "ui/bag/StackWindowParts.h"
#include "ui/droplist/DropItem.h"

namespace ui::droplist {

namespace {

const engine::Size TableSize(530, 290);
const engine::Point TablePlace(-136, -137);

const char* titleOf(DropListBoxType type) {
    switch (type) {
        case DROP_LIST_PASS: return "ui/droplist/pass_title.png";
        case DROP_LIST_MAZE: return "ui/droplist/maze_title.png";
        default: return "ui/droplist/title.png";
    }
}

}  // namespace

void UIDropListBox::open(const std::vector<entities::DropItem>& items, shared::function<void()>* callback,
                         DropListBoxType type) {
    openWindow<UIDropListBox>(&UIDropListBox::initWithDropItems, items, callback, type);
}

UIDropListBox::~UIDropListBox() = default;

bool UIDropListBox::initWithDropItems(const std::vector<entities::DropItem>& dropItems,
                                      shared::function<void()>* given, DropListBoxType boxType) {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_DROPLIST);
    if (!initWithBackground("ui/droplist/bg.png", false, 22, 46)) return false;
    // The callable is moved out, so the caller's function object should not be called afterwards.
    // This comes after the background check: a failed init leaves it untouched.
    if (given) callback = std::move(*given);
    type = boxType;
    const std::uint32_t profession = static_cast<std::uint32_t>(dal::gCharacter->selfInfo.profession);
    for (const entities::DropItem& item : dropItems) {
        // Professions are bits: a mask of 3 admits professions 1 and 2 but not 4, and a mask of 0
        // admits none. Dropping entries without a template here is what lets cellAt dereference
        // tpl unchecked.
        if (item.tpl && (static_cast<std::uint32_t>(item.needProfession) & profession) != 0) items.push_back(item);
    }
    engine::Sprite* title = bag::bagSprite(titleOf(type));
    title->setPositionY(background->getContentSize().height / 2 - 46);
    addChild(title);
    table = engine::TableView::create(this, TableSize);
    table->setDirection(engine::ScrollDirection::Vertical);
    table->setVerticalFillOrder(engine::TableFillOrder::TopDown);
    table->setTouchMode(engine::TouchMode::OneByOne);
    // The table's own touch handling stays off because onEnter registers it with the dispatcher by
    // hand.
    table->setTouchEnabled(false);
    table->setPosition(TablePlace);
    table->setDelegate(this);
    addChild(table);
    // Has to follow the filling of items, as the reload asks for the row count.
    table->reloadData();
    return true;
}

void UIDropListBox::onEnter() {
    BaseWindow::onEnter();
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(table, -128, false);
    // The window can enter more than once; the button from the first time is kept.
    if (button) return;
    const bool pickUp = type == DROP_LIST_PICKUP;
    button = Button::create(bag::bagSprite(pickUp ? "ui/droplist/btn_pickup_n.png" : "ui/droplist/btn_know_n.png"),
                            bag::bagSprite(pickUp ? "ui/droplist/btn_pickup_p.png" : "ui/droplist/btn_know_p.png"),
                            Button::Handler(shared::bind(&UIDropListBox::onMenuClick, this)));
    button->setPositionY(-180);
    addChild(button);
}

void UIDropListBox::onExit() {
    engine::Director::getInstance()->getTouchDispatcher()->removeHandler(table);
    BaseWindow::onExit();
}

void UIDropListBox::onMenuClick(engine::Object* sender) {
    if (sender != button) return;
    // The callback is a member of this window, so it runs before closing can release the window.
    // An empty one is skipped.
    if (callback) callback();
    closeWindow(true);
}

void UIDropListBox::scrollViewDidScroll(engine::ScrollView*) {}

void UIDropListBox::scrollViewDidZoom(engine::ScrollView*) {}

engine::Size UIDropListBox::cellSizeAt(engine::TableView*, unsigned) { return engine::Size(RowWidth, RowHeight); }

engine::Size UIDropListBox::tableCellSize(engine::TableView*) { return engine::Size(RowWidth, 85); }

unsigned UIDropListBox::cellCount(engine::TableView*) { return static_cast<unsigned>(items.size()); }

engine::TableCell* UIDropListBox::cellAt(engine::TableView* view, unsigned index) {
    // With no row to reuse the cast gives null and a new row is made. A reused one still carries
    // its former item until setItemTpl overwrites it.
    auto* cell = dynamic_cast<DropItem*>(view->dequeueCell());
    if (!cell) cell = DropItem::create();
    if (cell && index < items.size()) cell->setItemTpl(*items[index].tpl, items[index].count);
    return cell;
}

void UIDropListBox::cellHighlight(engine::TableView*, engine::TableCell*) {}

void UIDropListBox::cellUnhighlight(engine::TableView*, engine::TableCell*) {}

void UIDropListBox::cellTouched(engine::TableView*, engine::TableCell*) {}

}  // namespace ui::droplist
