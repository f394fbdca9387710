/*
 * Shows the guild chronicle as a scrolling table fed straight from dal::gGuild->guildStories. init
 * builds the title, the header and the table once; onEnter subscribes to guildStoryEvent,
 * registers the table for touches and reloads it, and onExit undoes the subscription and both
 * registrations. A chronicle event leads to onStory, whose reload makes the table ask cellCount
 * and cellAt again. Without a guild the window still opens, with no rows.
 */
#include "ui/guild/StoryWindow.h"

#include "GameUtils.h"
#include "dal/Guild.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/NineSlice.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "engine/TouchDispatcher.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"
#include "ui/ScrollBar.h"
#include "ui/guild/GuildUtils.h"
#include "ui/guild/StoryCell.h"

namespace ui::guild {

namespace {

// At 56 a row, 285 shows about five rows at once.
const engine::Size kViewSize(525, 285);
const engine::Size kRowSize(525, 56);

}  // namespace

StoryWindow* StoryWindow::open() { return openWindow<StoryWindow>(); }

StoryWindow* StoryWindow::create() { return engine::createAutoreleased<StoryWindow>(); }

bool StoryWindow::init() {
    if (!initWithBackground("ui/guild/story_bg.png", true, 22, 46)) return false;
    const engine::Size& size = background->getContentSize();
    engine::Sprite* title = FrameSprite::create("ui/guild/story_title.png");
    title->setPosition(0, size.height / 2 - 36);
    addChild(title);
    if (engine::NineSlice* bar = engine::NineSlice::createWithFrameName("ui/common/table_title_bar.png")) {
        bar->setPreferredSize(engine::Size(525, 40));
        bar->setPosition(-10, 118);
        addChild(bar);
    }
    engine::Label* header = engine::Label::create(GameUtils::getLocalizedString("guild.story.txt"), "HelveticaNeue", 18);
    header->setPosition(90, 118);
    addChild(header);
    tableView = engine::TableView::create(this, kViewSize);
    tableView->setDirection(engine::ScrollDirection::Vertical);
    tableView->setVerticalFillOrder(engine::TableFillOrder::TopDown);
    tableView->setDelegate(this);
    // The table's own touch handling is off because onEnter registers it with the dispatcher at
    // kTouchPriority instead.
    tableView->setTouchEnabled(false);
    // The view's lower edge is at -185, so its top is at -185 + 285 = 100, just under the title
    // bar centred at 118.
    tableView->setPosition(-size.width / 2 + 30, -185);
    addChild(tableView);
    scrollBar = ScrollBar::createAssociative(tableView);
    scrollBar->setPositionX(250);
    addChild(scrollBar);
    return true;
}

void StoryWindow::onEnter() {
    GuildUtils::sharedGuildUtils()->registerWindow(this);
    enterObserver = std::make_unique<shared::AutoObserver>();
    // The subscription is tied to enterObserver, which is new for each entry and destroyed in
    // onExit.
    if (dal::gGuild) dal::gGuild->guildStoryEvent.attach(shared::bind_observer(&StoryWindow::onStory, this, *enterObserver));
    BaseWindow::onEnter();
    // The flag pairs one addTargetedHandler with one removeHandler, even if onEnter were to run
    // twice in a row.
    if (!touchRegistered) {
        engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(tableView, kTouchPriority, true);
        touchRegistered = true;
    }
    // Draws the entries already held, without waiting for an event.
    onStory();
}

void StoryWindow::onExit() {
    GuildUtils::sharedGuildUtils()->unRegisterWindow(this);
    enterObserver.reset();
    if (touchRegistered) engine::Director::getInstance()->getTouchDispatcher()->removeHandler(tableView);
    touchRegistered = false;
    BaseWindow::onExit();
}

void StoryWindow::onStory() { tableView->reloadData(); }

unsigned StoryWindow::cellCount(engine::TableView*) {
    return dal::gGuild ? static_cast<unsigned>(dal::gGuild->guildStories.size()) : 0;
}

engine::Size StoryWindow::tableCellSize(engine::TableView*) { return kRowSize; }

engine::TableCell* StoryWindow::cellAt(engine::TableView* table, unsigned index) {
    // The cast holds because cellAt hands this table nothing but StoryCell objects. A recycled
    // cell still shows its old entry until updateCell runs.
    if (auto* cell = static_cast<StoryCell*>(table->dequeueCell())) {
        cell->updateCell(index);
        return cell;
    }
    return StoryCell::create(index);
}

void StoryWindow::cellTouched(engine::TableView*, engine::TableCell* cell) {
    engine::log("cell touched at index: %i", static_cast<int>(cell->getIndex()));
}

void StoryWindow::scrollViewDidScroll(engine::ScrollView*) { GuildUtils::followScroll(scrollBar); }

}  // namespace ui::guild
