/*
 * Lays out a guild wars window with a fixed number of AltarCell rows and six hidden buttons. init
 * creates the buttons, while the table and its scroll bar wait for the first onEnter and are kept
 * for later ones. Closing the window leads back to GuildInfoWindow.
 */
#include "ui/guild/WarsWindow.h"

#include <string>

#include "engine/Log.h"
#include "engine/TableView.h"
#include "ui/Button.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"
#include "ui/ScrollBar.h"
#include "ui/guild/AltarCell.h"
#include "ui/guild/GuildInfoWindow.h"

namespace ui::guild {

namespace {

const engine::Size kViewSize(723, 385);
const engine::Size kRowSize(525, 56);

}  // namespace

WarsWindow* WarsWindow::open() { return openWindow<WarsWindow>(); }

WarsWindow* WarsWindow::create() { return engine::createAutoreleased<WarsWindow>(); }

bool WarsWindow::init() {
    if (!initWithTitle("ui/guild/altar_title.png", nullptr, 0, nullptr)) return false;
    const char* names[] = {"btn_altar_poll1", "btn_altar_poll2", "btn_altar_poll3", "btn_altar_rank", "btn_altar_member",
                           "btn_altar_confirm"};
    // The loop runs over buttons, so names needs an entry for every slot of the array. The first
    // base, "ui/guild/btn_altar_poll1", gives the frames ending in "_n.png" and "_p.png".
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const std::string base = std::string("ui/guild/") + names[i];
        buttons[i] = Button::create((base + "_n.png").c_str(), (base + "_p.png").c_str());
        buttons[i]->setVisible(false);
        addChild(buttons[i]);
    }
    return true;
}

void WarsWindow::onEnter() {
    BigWindow::onEnter();
    // A second entry finds the table already in place; without this return another table and
    // scroll bar would be stacked on top.
    if (tableView) return;
    tableView = engine::TableView::create(this, kViewSize);
    tableView->setDirection(engine::ScrollDirection::Vertical);
    tableView->setVerticalFillOrder(engine::TableFillOrder::TopDown);
    tableView->setDelegate(this);
    tableView->setTouchPriority(-128);
    // Centres the 723 by 385 view on y -40: its lower edge is at -192.5 - 40 = -232.5 and its top
    // at 152.5. The scroll bar uses the same -40.
    tableView->setPosition(-kViewSize.width / 2, -kViewSize.height / 2 - 40);
    addChild(tableView);
    scrollBar = ScrollBar::createAssociative(tableView);
    scrollBar->setPosition(kViewSize.width / 2, -40);
    addChild(scrollBar);
}

void WarsWindow::closeWindow(bool playSound) {
    BigWindow::closeWindow(playSound);
    GuildInfoWindow::open();
}

unsigned WarsWindow::cellCount(engine::TableView*) { return kRows; }

engine::Size WarsWindow::tableCellSize(engine::TableView*) { return kRowSize; }

engine::TableCell* WarsWindow::cellAt(engine::TableView* table, unsigned) {
    // A recycled cell goes back unchanged, since rows do not depend on their index.
    if (engine::TableCell* cell = table->dequeueCell()) return cell;
    return AltarCell::create();
}

void WarsWindow::cellTouched(engine::TableView*, engine::TableCell*) { engine::log("guild wars: a row was touched"); }

}  // namespace ui::guild
