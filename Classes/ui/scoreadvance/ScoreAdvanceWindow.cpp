/*
 * Lists the score entries of the service in a scrolling table and opens the window that belongs to
 * a pressed row. The entries vector is taken from the service in init and again on each
 * entriesEvent, and the table callbacks count and fill rows from it. Each row's button carries its
 * kind as a tag, which onMenuClick uses to choose the target.
 */
#include "ui/scoreadvance/ScoreAdvanceWindow.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Character.h"
#include "dal/ScoreAdvance.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "engine/TouchDispatcher.h"
#include "ui/OpenWindow.h"
#include "ui/ScrollBar.h"
#include "ui/TipText.h"
#include "ui/guild/SpellWindow.h"
#include "ui/horoscope/HoroscopeWindow.h"
#include "ui/scoreadvance/ScoreAdvanceCell.h"
#include "ui/stonestamp/StoneStampWin.h"
#include "ui/tech/TechWindow.h"
#include "ui/workshop/WorkshopWindow.h"

namespace ui::scoreadvance {

namespace {

constexpr int kNoProductMenu = -1;

}  // namespace

ScoreAdvanceWindow* ScoreAdvanceWindow::create() { return engine::createAutoreleased<ScoreAdvanceWindow>(); }

void ScoreAdvanceWindow::open() {
    openWindow<ScoreAdvanceWindow>(AssetPacks{"scoreAdvance"});
}

bool ScoreAdvanceWindow::init() {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_SCOREADVANCE);
    windowsType = WINDOW_SCORE_ADVANCE;
    if (!initWithBackground("ui/scoreAdvance/window.png", true, 22, 46)) return false;
    // Taken before the table is loaded, because cellCount and cellAt read this vector during the
    // reload.
    entries = dal::gScoreAdvance->advanceEntries();
    if (engine::Sprite* title = engine::Sprite::create("ui/scoreAdvance/title.png")) {
        // Places the title 36 below the background's top edge, measured from the centre: a height
        // of 500 gives 250 - 36 = 214.
        title->setPosition(engine::Point(0, background->getContentSize().height / 2 - 36));
        addChild(title);
    }
    table = engine::TableView::create(this, engine::Size(540, 315));
    table->setDirection(engine::ScrollDirection::Vertical);
    table->setVerticalFillOrder(engine::TableFillOrder::TopDown);
    table->setDelegate(this);
    table->setTouchEnabled(false);
    table->setPosition(engine::Point(-288, -188));
    addChild(table);
    scrollBar = ScrollBar::createAssociative(table);
    scrollBar->setPosition(engine::Point(253, -188));
    addChild(scrollBar);
    dal::gScoreAdvance->entriesEvent.attach(shared::bind_observer(&ScoreAdvanceWindow::uiUpdate, this, observer));
    // The first fill starts at the top; kept positions are for the reloads after it.
    table->reloadData();
    return true;
}

void ScoreAdvanceWindow::onEnter() {
    BaseWindow::onEnter();
    // The table's own touch handling is switched off in init, so it is registered here at the
    // window's priority.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(table, kTouchPriority, false);
}

void ScoreAdvanceWindow::onExit() {
    // Pairs with the registration in onEnter, so the dispatcher does not keep the table once the
    // window has left the scene.
    engine::Director::getInstance()->getTouchDispatcher()->removeHandler(table);
    BaseWindow::onExit();
}

void ScoreAdvanceWindow::uiUpdate() {
    // Fetched before the reload, since the callbacks would otherwise redraw the old list.
    entries = dal::gScoreAdvance->advanceEntries();
    GameUtils::scrollPanelReloadDataWithPrePos(table, true);
}

void ScoreAdvanceWindow::scrollViewDidScroll(engine::ScrollView*) {
    // The pointer is still null while init creates the table, so a scroll callback arriving that
    // early is ignored.
    if (scrollBar && scrollBar->isVisible()) scrollBar->updataPos();
}

unsigned ScoreAdvanceWindow::cellCount(engine::TableView*) { return static_cast<unsigned>(entries.size()); }

engine::Size ScoreAdvanceWindow::tableCellSize(engine::TableView*) { return engine::Size(536, 106); }

engine::TableCell* ScoreAdvanceWindow::cellAt(engine::TableView* view, unsigned index) {
    // The unchecked cast holds because this method supplies the table's cells and makes nothing
    // but ScoreAdvanceCell. A new cell is created only when there is none to reuse.
    auto* cell = static_cast<ScoreAdvanceCell*>(view->dequeueCell());
    if (!cell) cell = ScoreAdvanceCell::create(shared::bind(&ScoreAdvanceWindow::onMenuClick, this));
    // An index past the list leaves the cell as it is rather than reading beyond the vector.
    if (cell && index < entries.size()) cell->setAdvanceEntry(entries[index]);
    return cell;
}

void ScoreAdvanceWindow::onMenuClick(engine::Object* sender) {
    // The tag was set from the entry's kind in setAdvanceEntry. A KIND_GEM row, for example, opens
    // the workshop with 2 and -1, while a kind without a case does nothing.
    switch (static_cast<engine::Node*>(sender)->getTag()) {
    case dal::ScoreAdvance::KIND_STRENGTHEN:
        workshop::WorkshopWindow::open(0, kNoProductMenu);
        return;
    case dal::ScoreAdvance::KIND_EQUIP:
        workshop::WorkshopWindow::open(1, 0);
        return;
    case dal::ScoreAdvance::KIND_TECH:
        tech::TechWindow::open();
        return;
    case dal::ScoreAdvance::KIND_GEM:
        workshop::WorkshopWindow::open(2, kNoProductMenu);
        return;
    case dal::ScoreAdvance::KIND_GUILD:
        // A guild id of 0 counts as having no guild, and the player gets a tip instead of the
        // spell window.
        if (dal::gCharacter->selfInfo.guildId != 0) {
            guild::SpellWindow::open();
            return;
        }
        return TipText::showStandard(GameUtils::getLocalizedString("score_advance.no_guild"));
    case dal::ScoreAdvance::KIND_STAR: return horoscope::HoroscopeWindow::open();
    case dal::ScoreAdvance::KIND_REFINE:
        workshop::WorkshopWindow::open(3, kNoProductMenu);
        return;
    case dal::ScoreAdvance::KIND_STAMP:
        stonestamp::StoneStampWin::open();
        return;
    default: return;
    }
}

}  // namespace ui::scoreadvance
