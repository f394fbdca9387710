/*
 * Shows the guild battle history as a scrolling table whose rows come from the history items in
 * dal::gGuild. init() builds the table and requests the list; onEnter() attaches onStory() to the
 * history event, so an arriving answer reloads the table. onExit() undoes the registrations of
 * onEnter(), which lets the window leave the scene and enter it again.
 */
#include "ui/guild/story/HistoryWindow.h"

#include "SpriteFrameMgr.h"
#include "dal/Guild.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "engine/TouchDispatcher.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"
#include "ui/guild/GuildUtils.h"
#include "ui/guild/story/StoryCell.h"

namespace ui::guild::story {

namespace {

const engine::Size kViewSize(600, 285);

}  // namespace

HistoryWindow* HistoryWindow::open() {
    return openWindow(AssetPacks{"guild"}, [] {
        // Both frame files are added before create(), because init() already builds sprites from
        // their pictures.
        SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
        SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_GUILD);
        return create();
    });
}

HistoryWindow* HistoryWindow::create() { return engine::createAutoreleased<HistoryWindow>(); }

bool HistoryWindow::init() {
    if (!initWithBackground("ui/common/tipframe.png", true, 22, 35)) return false;
    const engine::Size& size = background->getContentSize();
    engine::Sprite* title = FrameSprite::create("ui/guild/story/history_title.png");
    title->setPosition(0, size.height / 2 - 46);
    addChild(title);
    tableView = engine::TableView::create(this, kViewSize);
    tableView->setDirection(engine::ScrollDirection::Vertical);
    tableView->setVerticalFillOrder(engine::TableFillOrder::TopDown);
    tableView->setDelegate(this);
    // The table's own touch handling stays off because onEnter() registers it with the dispatcher
    // by hand, at this window's priority.
    tableView->setTouchEnabled(false);
    // The left edge is inset by 30, and the y is -285 / 2 - 20 = -162.5.
    tableView->setPosition(-size.width / 2 + 30, -kViewSize.height / 2 - 20);
    addChild(tableView);
    if (dal::gGuild) dal::gGuild->guildStoryRankFetch(entities::GUILD_STORY_RANK_HISTORY);
    return true;
}

void HistoryWindow::onEnter() {
    GuildUtils::sharedGuildUtils()->registerWindow(this);
    observer = std::make_unique<shared::AutoObserver>();
    if (dal::gGuild) dal::gGuild->guildStoryHistoryEvent.attach(shared::bind_observer(&HistoryWindow::onStory, this, *observer));
    BaseWindow::onEnter();
    // The flag pairs each registration with one removal in onExit(), so the table is not added
    // twice.
    if (!touchRegistered) {
        engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(tableView, kTouchPriority, true);
        touchRegistered = true;
    }
    // Draws what is already loaded. Items that arrived before the handler was attached would
    // otherwise stay unseen until the next event.
    onStory();
}

void HistoryWindow::onExit() {
    GuildUtils::sharedGuildUtils()->unRegisterWindow(this);
    observer.reset();
    if (touchRegistered) engine::Director::getInstance()->getTouchDispatcher()->removeHandler(tableView);
    touchRegistered = false;
    BaseWindow::onExit();
}

void HistoryWindow::onStory() { tableView->reloadData(); }

unsigned HistoryWindow::cellCount(engine::TableView*) {
    // Without guild data the table simply has no rows.
    return dal::gGuild ? static_cast<unsigned>(dal::gGuild->historyItems.size()) : 0;
}

engine::Size HistoryWindow::tableCellSize(engine::TableView*) { return StoryCell::kRowSize; }

engine::TableCell* HistoryWindow::cellAt(engine::TableView* table, unsigned index) {
    // A recycled cell only needs new content. The cast holds because this method hands the table
    // nothing but StoryCell rows.
    if (auto* cell = static_cast<StoryCell*>(table->dequeueCell())) {
        cell->updateCell(index);
        return cell;
    }
    return StoryCell::create(index);
}

void HistoryWindow::cellTouched(engine::TableView*, engine::TableCell* cell) {
    engine::log("cell touched at index: %i", static_cast<int>(cell->getIndex()));
}

}  // namespace ui::guild::story
