/*
 * Builds the members tab: a scrolling member table above a row of buttons whose choice depends on
 * the player's duty. All buttons are made once and then shown or hidden on each refresh, with
 * their enum value as tag to lead a click to the right window. Guild events are bound on entry and
 * dropped on exit; they refresh the tab, reload the table in place or update the badge that counts
 * pending approvals. Leaving the guild goes through a confirmation box, whose answer is bound
 * separately.
 */
#include "ui/guild/GuildMember.h"

#include "GameUtils.h"
#include "dal/Friends.h"
#include "dal/Guild.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "entities/GuildMember.h"
#include "scene/main/NoticeTip.h"
#include "ui/CheckBox.h"
#include "ui/ClickSound.h"
#include "ui/FrameSprite.h"
#include "ui/LayoutBox.h"
#include "ui/Scale9Button.h"
#include "ui/ScrollBar.h"
#include "ui/TipBox.h"
#include "ui/TipInfo.h"
#include "ui/guild/GuildUtils.h"
#include "ui/guild/MemberCell.h"
#include "ui/guild/MemberTips.h"
#include "ui/guild/StoryWindow.h"
#include "ui/guild/admin/ApprovalWindow.h"
#include "ui/guild/admin/MailWindow.h"
#include "ui/guild/admin/RenameWindow.h"
#include "ui/guild/admin/TransferWindow.h"

namespace ui::guild {

namespace {

// Five rows of 66 take 330, so the 335 high view shows them with 5 to spare.
const engine::Size kViewSize(856, 335);
const engine::Size kRowSize(856, 66);
constexpr int kCheckPriority = -130;

// Indexed by ButtonKind, so the order must match the enum; swapping two entries would put the
// wrong text on a working button.
const char* const kButtonKeys[] = {"guild_btn_txt_story", "guild_btn_txt_approval", "guild_btn_txt_rename",
                                   "guild_btn_txt_transfer", "guild_btn_txt_mail", "guild_btn_txt_exit"};
const char* const kHeaders[] = {"guild.player.name", "guild.player.post", "guild.player.profession",
                                "guild.player.level", "guild.player.contribution", "guild.player.score",
                                "guild.player.offline.time"};

// Makes the texts of the leave box. The fixed 410 by 60 area lets a longer translation wrap
// instead of running out of the box.
engine::Label* boxText(const char* key, float y) {
    engine::Label* label = engine::Label::create(GameUtils::getLocalizedString(key), "HelveticaNeue", 18);
    label->setDimensions(engine::Size(410, 60));
    label->setHorizontalAlignment(engine::TextHAlignment::Left);
    label->setPositionY(y);
    return label;
}

}  // namespace

GuildMember* GuildMember::create() { return engine::createAutoreleased<GuildMember>(); }

bool GuildMember::init() {
    if (!engine::Layer::init()) return false;
    addChild(FrameSprite::create("ui/guild/guild_table_bg.png"));
    addHeader();
    addTable(kViewSize, engine::Point(-kViewSize.width / 2, -kViewSize.height / 2 + 10), kViewSize.width / 2 + 8);
    buttonBox = LayoutBox::create();
    // The loop value serves as index, text key and tag at once. The order of adding is the enum's,
    // so the list of shown kinds in onRefresh decides only visibility, not position.
    for (unsigned kind = 0; kind < kButtons; ++kind) {
        buttons[kind] = Scale9Button::create(GameUtils::getLocalizedString(kButtonKeys[kind]),
                                             shared::bind(&GuildMember::onMenuClick, this),
                                             kind == kLeave ? SCALE9_BUTTON_BLUE : SCALE9_BUTTON_NORMAL);
        buttons[kind]->setTag(static_cast<int>(kind));
        buttonBox->addChild(buttons[kind], LAYOUT_ALIGN_CENTER, 0.0f);
    }
    badge = scene::main::NoticeTip::create();
    badge->setPosition(40, 25);
    // As a child of the approval button the badge moves with it when the row is laid out again.
    buttons[kApproval]->addChild(badge);
    buttonBox->setPositionY(-215);
    addChild(buttonBox);
    // Needs the badge, so it runs after the badge has been made.
    onVerifyCount();
    return true;
}

void GuildMember::addHeader() {
    // The bar is optional: without its frame the column titles are still added.
    if (engine::NineSlice* bar = engine::NineSlice::createWithFrameName("ui/common/table_title_bar.png")) {
        bar->setPreferredSize(engine::Size(857, 46));
        bar->setPositionY(kViewSize.height / 2 + 30);
        addChild(bar);
    }
    // One position for each entry of kHeaders. The columns differ in width, so the positions are
    // listed by hand, and both arrays must grow together.
    const float x[] = {-320, -170, -50, 15, 120, 240, 352};
    for (unsigned i = 0; i < std::size(kHeaders); ++i) {
        engine::Label* label = engine::Label::create(GameUtils::getLocalizedString(kHeaders[i]), "HelveticaNeue", 18);
        label->setPosition(x[i], kViewSize.height / 2 + 30);
        addChild(label);
    }
}

void GuildMember::onEnter() {
    engine::Layer::onEnter();
    enterObserver = std::make_unique<shared::AutoObserver>();
    const shared::AutoObserver& bound = *enterObserver;
    if (dal::gGuild) {
        dal::gGuild->guildDutyChangeEvent.attach(shared::bind_observer(&GuildMember::onDuty, this, bound));
        dal::gGuild->guildFireEvent.attach(shared::bind_observer(&GuildMember::onFire, this, bound));
        dal::gGuild->guildMemberStateEvent.attach(shared::bind_observer(&GuildMember::onRefresh, this, bound));
        dal::gGuild->guildVerifyCountEvent.attach(shared::bind_observer(&GuildMember::onVerifyCount, this, bound));
    }
    if (dal::gFriends)
        dal::gFriends->friendDeleteEvent.attach(shared::bind_observer(&GuildMember::onFriendsUpdate, this, bound));
    // Data may have changed while the tab was off screen and no event was bound, so everything is
    // brought up to date here.
    onRefresh();
}

void GuildMember::onExit() {
    enterObserver.reset();
    engine::Layer::onExit();
}

// Starts from all buttons hidden and shows those of the player's duty, so a promotion or demotion
// leaves none of the old ones behind. Without an own member record no button appears, but the
// table is still reloaded.
void GuildMember::onRefresh() {
    for (Scale9Button* button : buttons) button->setVisible(false);
    badge->setVisible(false);
    const entities::GuildMember* own = GuildUtils::ownMember();
    std::vector<ButtonKind> shown;
    if (own) {
        switch (own->duty) {
        case entities::GUILD_DUTY_CHAIR_MAN:
            shown = {kApproval, kRename, kTransfer, kMail, kStory};
            // A chairman may leave only as the last member; with two or more he has the transfer
            // button but not this one. gGuild needs no check, because ownMember returns null
            // without it.
            if (dal::gGuild->members.size() <= 1) shown.push_back(kLeave);
            break;
        case entities::GUILD_DUTY_VICE_CHAIR_MAN:
        case entities::GUILD_DUTY_OFFICER: shown = {kApproval, kStory, kLeave}; break;
        case entities::GUILD_DUTY_MEMBER: shown = {kStory, kLeave}; break;
        default: break;
        }
    }
    for (ButtonKind kind : shown) buttons[kind]->setVisible(true);
    onVerifyCount();
    // Runs after the visibility is settled, so that the row is arranged for the buttons now on
    // show.
    buttonBox->layoutHorizontally(-10);
    reloadKeepingPlace();
}

// The badge is hidden at zero and its number is set only for a positive count. A missing guild
// counts as zero.
void GuildMember::onVerifyCount() {
    const std::size_t count = dal::gGuild ? dal::gGuild->verifyItems.size() : 0;
    badge->setVisible(count != 0);
    if (count != 0) badge->setNumber(static_cast<std::uint32_t>(count));
}

// The scroll bar is brought in line after the table, since the reload can change both the content
// height and the position.
void GuildMember::reloadKeepingPlace() {
    GameUtils::scrollPanelReloadDataWithPrePos(tableView, true);
    GuildUtils::followScroll(scrollBar);
}

void GuildMember::onDuty(std::uint8_t result) {
    if (result != 0) {
        GuildUtils::toast("guild.tips.duty.fail");
        return;
    }
    GuildUtils::toast("guild.tips.duty.success");
    reloadKeepingPlace();
}

void GuildMember::onFire(std::uint8_t result) {
    if (result != 0) {
        GuildUtils::toast("guild.tips.duty.fail");
        return;
    }
    GuildUtils::toast("guild.exple.success");
    reloadKeepingPlace();
}

void GuildMember::onFriendsUpdate(std::uint8_t result) {
    // Only success is reported, and the table stays as it is, because removing a friend doesn't
    // change the guild's members.
    if (result == 0) GuildUtils::toast("guild.member.tip.remove.success");
}

void GuildMember::onMenuClick(engine::Object* sender) {
    playClickSound();
    switch (static_cast<engine::Node*>(sender)->getTag()) {
    case kStory: StoryWindow::open(); break;
    case kApproval: ApprovalWindow::open(); break;
    case kRename: RenameWindow::open(); break;
    case kTransfer: TransferWindow::open(); break;
    case kMail: MailWindow::open(); break;
    case kLeave: askLeave(); break;
    default: break;
    }
}

// The retainer holds a general object, so the cast relies on askLeave being the only place that
// fills it, with a CheckBox.
CheckBox* GuildMember::getLeaveCheckBox() const { return static_cast<CheckBox*>(leaveCheckBox.get()); }

void GuildMember::askLeave() {
    engine::Node* content = engine::Node::create();
    content->setContentSize(engine::Size(450, 100));
    content->addChild(boxText("guild.pop.apply.quit", 25));
    // The empty handler means that ticking triggers nothing; the state is read once, when the box
    // is answered.
    CheckBox* check = CheckBox::create(CheckBox::ChangeHandler(), false);
    check->setTouchPriority(kCheckPriority);
    check->setPosition(-190, -25);
    content->addChild(check);
    engine::Label* checkText = boxText("guild.pop.apply.quit.check", -25);
    checkText->setAnchorPoint(engine::Point(0, 0.5f));
    checkText->setPositionX(-170);
    content->addChild(checkText);
    // Keeps the check box alive until the answer, even if the tip box has released its content by
    // then.
    leaveCheckBox = shared::Retainer(check);
    // Bound to the observer that lives as long as this object, not to the one onExit resets.
    TipBox::confirm(content, TipBox::StateHandler(shared::bind_observer(&GuildMember::onLeaveAnswer, this, observer)), true, 0,
                    false);
}

void GuildMember::onLeaveAnswer(TipBoxState state) {
    const CheckBox* check = getLeaveCheckBox();
    // Read before the retainer is emptied, since that may free the check box. It is emptied for
    // each answer, not just for a confirmation.
    const bool ticked = check && check->isChecked();
    leaveCheckBox = shared::Retainer();
    if (state == TIPBOX_STATE_CONFIRM && dal::gGuild) dal::gGuild->guildQuit(ticked ? 1 : 0);
}

unsigned GuildMember::cellCount(engine::TableView*) {
    return dal::gGuild ? static_cast<unsigned>(dal::gGuild->members.size()) : 0;
}

engine::Size GuildMember::tableCellSize(engine::TableView*) { return kRowSize; }

engine::TableCell* GuildMember::cellAt(engine::TableView* table, unsigned index) {
    if (auto* cell = static_cast<MemberCell*>(table->dequeueCell())) {
        cell->updateCell(index);
        return cell;
    }
    return MemberCell::create(index);
}

void GuildMember::cellTouched(engine::TableView*, engine::TableCell* touched) {
    auto* cell = static_cast<MemberCell*>(touched);
    const entities::GuildMember* own = GuildUtils::ownMember();
    // The player's own row opens no tips.
    if (own && own->uid == cell->getUid()) return;
    // MemberTips::create can return null, in which case the touch has no effect.
    if (MemberTips* tips = MemberTips::create(cell->getUid())) TipInfo::show(cell, tips, true, true);
}

void GuildMember::cellHighlight(engine::TableView*, engine::TableCell* cell) { static_cast<MemberCell*>(cell)->selectCell(); }

void GuildMember::cellUnhighlight(engine::TableView*, engine::TableCell* cell) {
    static_cast<MemberCell*>(cell)->unSelectCell();
}

}  // namespace ui::guild
