/*
 * Lists the pending applications from dal::gGuild->verifyItems and keeps the list current while
 * the window is on stage. An ApprovalCell sends the answer to the guild service, whose operate
 * event comes back to onVerityOperate as a result code for a toast and, for some codes, a redraw.
 * A separate list event redraws through onVerity. Touching a row opens the applicant's player
 * window.
 */
#include "ui/guild/admin/ApprovalWindow.h"

#include "GameUtils.h"
#include "dal/Guild.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"
#include "ui/bag/player/PlayerWindow.h"
#include "ui/guild/GuildUtils.h"
#include "ui/guild/admin/ApprovalCell.h"

namespace ui::guild {

namespace {

const engine::Size kViewSize(723, 385);
// Equals the row size inside ApprovalCell; at 66 a row, the 385 high view shows nearly six.
const engine::Size kRowSize(723, 66);

}  // namespace

ApprovalWindow* ApprovalWindow::open() { return openWindow<ApprovalWindow>(); }

ApprovalWindow* ApprovalWindow::create() { return engine::createAutoreleased<ApprovalWindow>(); }

bool ApprovalWindow::init() {
    if (!initWithBackground("ui/guild/approval_bg.png", true, 22, 46)) return false;
    GuildUtils::addTitle(this, "ui/guild/approval_title.png");
    // The lower left corner is (-361.5, -212.5), which centres the view 20 below the middle of the
    // window.
    addTable(kViewSize, engine::Point(-kViewSize.width / 2, -kViewSize.height / 2 - 20), 349);
    return true;
}

void ApprovalWindow::onEnter() {
    GuildUtils::sharedGuildUtils()->registerWindow(this);
    // Both subscriptions hang on this one observer, so the reset in onExit ends them together.
    enterObserver = std::make_unique<shared::AutoObserver>();
    if (dal::gGuild) {
        dal::gGuild->guildVerifyListEvent.attach(shared::bind_observer(&ApprovalWindow::onVerity, this, *enterObserver));
        dal::gGuild->guildVerifyOperateEvent.attach(
            shared::bind_observer(&ApprovalWindow::onVerityOperate, this, *enterObserver));
    }
    BaseWindow::onEnter();
    // Shows the applications already held; later changes arrive through the events.
    tableView->reloadData();
}

void ApprovalWindow::onExit() {
    GuildUtils::sharedGuildUtils()->unRegisterWindow(this);
    enterObserver.reset();
    BaseWindow::onExit();
}

void ApprovalWindow::onVerity() { GameUtils::scrollPanelReloadDataWithPrePos(tableView, true); }

// Codes 0 and 2 also redraw the list, while 1 and 3 show their message and leave the rows alone.
// Other codes are ignored.
void ApprovalWindow::onVerityOperate(std::uint8_t result) {
    switch (result) {
    case 0: GuildUtils::toast("guild.tips.duty.success"); onVerity(); break;
    case 1: GuildUtils::toast("guild.tips.duty.fail"); break;
    case 2: GuildUtils::toast("guild.verify.exist"); onVerity(); break;
    case 3: GuildUtils::toast("guild.apply.peoples.full"); break;
    default: break;
    }
}

unsigned ApprovalWindow::cellCount(engine::TableView*) {
    return dal::gGuild ? static_cast<unsigned>(dal::gGuild->verifyItems.size()) : 0;
}

engine::Size ApprovalWindow::tableCellSize(engine::TableView*) { return kRowSize; }

engine::TableCell* ApprovalWindow::cellAt(engine::TableView* table, unsigned index) {
    // The cast is valid because this table's cells all come from cellAt.
    if (auto* cell = static_cast<ApprovalCell*>(table->dequeueCell())) {
        cell->updateCell(index);
        return cell;
    }
    return ApprovalCell::create(index);
}

void ApprovalWindow::cellTouched(engine::TableView*, engine::TableCell* cell) {
    const std::uint32_t uid = static_cast<ApprovalCell*>(cell)->getUid();
    // A uid of 0 marks a row without an applicant, so there is no player to open.
    if (uid != 0) bag::player::PlayerWindow::open(uid);
}

// Highlighting swaps the row's background frame, and cellUnhighlight puts the normal one back.
void ApprovalWindow::cellHighlight(engine::TableView*, engine::TableCell* cell) {
    static_cast<ApprovalCell*>(cell)->selectCell();
}

void ApprovalWindow::cellUnhighlight(engine::TableView*, engine::TableCell* cell) {
    static_cast<ApprovalCell*>(cell)->unSelectCell();
}

}  // namespace ui::guild
