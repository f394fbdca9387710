/*
 * Builds the bubble of actions on another guild member and carries out the chosen one. Creation
 * finds the member by uid and stacks texts, icons and duty buttons downwards; onEnter then decides
 * what is shown and enabled. One click handler serves all the buttons and tells them apart by tag:
 * it closes the bubble, then opens a window, sends a request or asks for confirmation. The answer
 * to a confirmation reaches a free function that reads the uid and action from file-level
 * variables, so it does not need the bubble.
 */
#include "ui/guild/MemberTips.h"

#include "GameUtils.h"
#include "dal/Friends.h"
#include "dal/Guild.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/GuildMember.h"
#include "ui/Button.h"
#include "ui/FrameSprite.h"
#include "ui/Scale9Button.h"
#include "ui/TextCut.h"
#include "ui/TipBox.h"
#include "ui/TipInfo.h"
#include "ui/bag/player/PlayerWindow.h"
#include "ui/friends/FriendWindow.h"
#include "ui/guild/GuildUtils.h"

namespace ui::guild {

namespace {

constexpr float kWidth = 280;
constexpr std::size_t kDeleteAlertBytes = 254;
const engine::Rgb kEnabledCaption{200, 166, 130};
const engine::Rgb kDisabledCaption{166, 166, 166};
const engine::Rgb kWhite{255, 255, 255};
// The first four values must match MemberTips::Icon number for number. Inside the class kRemove
// means the Icon value, while onConfirmAnswer compares with this one, and both have to be 2. The
// last three exist only here and tag the duty buttons.
enum Action : int { kChat, kAdd, kRemove, kView, kPromote, kDemote, kExpel };

struct IconArt {
    const char* normal;
    const char* pressed;
    const char* caption;
};

// Indexed by MemberTips::Icon, so the rows must keep that order.
const IconArt kIconArt[] = {
    {"ui/guild/btn_member_chat_n.png", "ui/guild/btn_member_chat_p.png", "guild.member.tip.chat"},
    {"ui/guild/btn_member_add_n.png", "ui/guild/btn_member_add_p.png", "guild.member.tip.add"},
    {"ui/guild/btn_member_remove_n.png", "ui/guild/btn_member_remove_p.png", "guild.member.tip.remove"},
    {"ui/guild/btn_member_view_n.png", "ui/guild/btn_member_view_p.png", "guild.member.tip.view"},
};

// The one confirm box at a time keeps the member's uid, not the bubble that opened it.
std::uint32_t gConfirmUid = 0;
// Read only when gConfirmUid is nonzero; askConfirm sets both together.
int gConfirmAction = 0;

// The uid is taken and cleared first, so one question acts at most once, whatever the answer.
// Friend and guild member are looked up again here because either list may have changed while the
// box was open.
void onConfirmAnswer(TipBoxState state) {
    const std::uint32_t uid = gConfirmUid;
    gConfirmUid = 0;
    if (state != TIPBOX_STATE_CONFIRM || uid == 0) return;
    if (gConfirmAction == kRemove) {
        if (dal::gFriends && dal::gFriends->findFriendById(uid)) dal::gFriends->deleteFriend(uid);
        return;
    }
    if (!dal::gGuild || !dal::gGuild->getGuildMember(uid)) return;
    // The second argument gives the direction: 0 promotes, 1 demotes.
    if (gConfirmAction == kPromote) dal::gGuild->guildDutyChange(uid, 0);
    if (gConfirmAction == kDemote) dal::gGuild->guildDutyChange(uid, 1);
    if (gConfirmAction == kExpel) dal::gGuild->guildFire(uid);
}

// A new question overwrites the pending uid and action, so both are stored before the box opens.
void askConfirm(const std::string& text, std::uint32_t uid, int action) {
    gConfirmUid = uid;
    gConfirmAction = action;
    TipBox::confirm(text.c_str(), TipBox::StateHandler(shared::bind(&onConfirmAnswer)), true, 0, false);
}

}  // namespace

MemberTips* MemberTips::create(unsigned int memberUid) {
    auto* tips = new MemberTips();
    if (!tips->initWithTips(memberUid)) {
        delete tips;
        return nullptr;
    }
    tips->autorelease();
    return tips;
}

// An unknown uid fails before any node is built, and create then returns null. From here on height
// is the distance from the top to the next element, and each part adds its own share.
bool MemberTips::initWithTips(unsigned int memberUid) {
    const entities::GuildMember* member = dal::gGuild ? dal::gGuild->getGuildMember(memberUid) : nullptr;
    if (!member || !engine::Node::init()) return false;
    uid = memberUid;
    content = engine::Node::create();
    addChild(content);
    addLine(member->nickname, 20, engine::Rgb{255, 255, 0});
    addLine(GameUtils::formatLocalized("guild.txt", "s", dal::gGuild->guildInfo.name.c_str()), 18, kWhite);
    addLine(std::string(GameUtils::getLocalizedString("guild.member.tip.level")) + std::to_string(member->level), 18, kWhite);
    // The score is value2, the same field the member row shows in its score column.
    addLine(std::string(GameUtils::getLocalizedString("guild.member.tip.score")) + std::to_string(member->value2), 18, kWhite);
    addIcons();
    promoteButton = Scale9Button::create(GameUtils::getLocalizedString("guild_btn_txt_promotion"), 70, shared::bind(&MemberTips::onMemuClick, this), SCALE9_BUTTON_NORMAL);
    demoteButton = Scale9Button::create(GameUtils::getLocalizedString("guild_btn_txt_demotion"), 70, shared::bind(&MemberTips::onMemuClick, this), SCALE9_BUTTON_NORMAL);
    expelButton = Scale9Button::create(GameUtils::getLocalizedString("guild_btn_txt_expel"), 70, shared::bind(&MemberTips::onMemuClick, this), SCALE9_BUTTON_NORMAL);
    promoteButton->setTag(kPromote);
    demoteButton->setTag(kDemote);
    expelButton->setTag(kExpel);
    height += 40;
    const float x[] = {-65, 0, 65};
    Scale9Button* duty[] = {promoteButton, demoteButton, expelButton};
    for (unsigned i = 0; i < 3; ++i) {
        duty[i]->setPosition(x[i], -height);
        content->addChild(duty[i]);
    }
    height += 30;
    // The content was laid out downwards from 0, so it is moved up by the full height to fill the
    // node. From 40, four lines of 26 give 144, the icons 234 and the buttons 304; the first line
    // at -40 thus ends up at 264 and the duty buttons at -274 end up at 30.
    setContentSize(engine::Size(kWidth, height));
    content->setPositionY(height);
    return true;
}

// Places the line at the current depth and then moves on by 26, whatever the font size: the first
// line is at -40, the second at -66.
void MemberTips::addLine(const std::string& text, float size, const engine::Rgb& colour) {
    engine::Label* line = engine::Label::create(text, "HelveticaNeue", size);
    line->setColor(colour);
    line->setPosition(0, -height);
    content->addChild(line);
    height += 26;
}

// Four icons 70 apart are centred on 0, at -105, -35, 35 and 105, with each caption 40 below its
// icon. The tag is the icon's index, which onMemuClick uses to choose the action.
void MemberTips::addIcons() {
    height += 30;
    for (unsigned icon = 0; icon < kIcons; ++icon) {
        icons[icon] = Button::create(FrameSprite::create(kIconArt[icon].normal), FrameSprite::create(kIconArt[icon].pressed),
                                     FrameSprite::createGray(kIconArt[icon].normal), shared::bind(&MemberTips::onMemuClick, this));
        icons[icon]->setTag(static_cast<int>(icon));
        const float x = -105 + 70 * static_cast<float>(icon);
        icons[icon]->setPosition(x, -height);
        content->addChild(icons[icon]);
        captions[icon] = engine::Label::create(GameUtils::getLocalizedString(kIconArt[icon].caption), "HelveticaNeue", 18);
        captions[icon]->setColor(kEnabledCaption);
        captions[icon]->setPosition(x, -height - 40);
        content->addChild(captions[icon]);
    }
    height += 60;
}

// The states are read on entry and not at creation, so a bubble that enters again shows the
// current friendship and duties.
void MemberTips::onEnter() {
    engine::Node::onEnter();
    showFriendState();
    showDutyButtons();
}

void MemberTips::setIconEnabled(Icon icon, bool on) {
    icons[icon]->setEnabled(on);
    captions[icon]->setColor(on ? kEnabledCaption : kDisabledCaption);
}

// Exactly one of add and remove is enabled. Without the friends service the member counts as no
// friend.
void MemberTips::showFriendState() {
    const bool isFriend = dal::gFriends && dal::gFriends->findFriendById(uid);
    setIconEnabled(kAdd, !isFriend);
    setIconEnabled(kRemove, isFriend);
}

// A smaller number is the higher duty. Anyone below officer gets no buttons, and an officer who is
// no leader gets only expel, and only on a plain member. Expel and demote exclude each other,
// because demote is offered only when the target is not a plain member.
MemberTips::DutyButtons MemberTips::dutyButtons(std::uint8_t ownDuty, std::uint8_t targetDuty) {
    DutyButtons shown;
    if (ownDuty > entities::GUILD_DUTY_OFFICER) return shown;
    const int own = ownDuty;
    const int target = targetDuty;
    const bool leader = ownDuty <= entities::GUILD_DUTY_VICE_CHAIR_MAN;
    if (target == static_cast<int>(entities::GUILD_DUTY_MEMBER)) {
        shown.expelShown = true;
    } else if (leader) {
        shown.demoteShown = true;
        shown.demoteEnabled = own < target;
    }
    if (leader) {
        shown.promoteShown = true;
        // Promotion needs a gap of at least two: own 1 against target 3 passes as 1 < 2, own 1
        // against target 2 fails as 1 < 1. Demotion needs only a gap of one.
        shown.promoteEnabled = own < target - 1;
    }
    return shown;
}

// All three buttons are hidden first, so they stay hidden when either the player's own entry or
// the target is missing.
void MemberTips::showDutyButtons() {
    promoteButton->setVisible(false);
    demoteButton->setVisible(false);
    expelButton->setVisible(false);
    const entities::GuildMember* own = GuildUtils::ownMember();
    const entities::GuildMember* target = dal::gGuild ? dal::gGuild->getGuildMember(uid) : nullptr;
    if (!own || !target) return;
    const DutyButtons shown = dutyButtons(own->duty, target->duty);
    promoteButton->setVisible(shown.promoteShown);
    promoteButton->setEnabled(shown.promoteEnabled);
    demoteButton->setVisible(shown.demoteShown);
    demoteButton->setEnabled(shown.demoteEnabled);
    expelButton->setVisible(shown.expelShown);
    expelButton->setEnabled(shown.expelShown);
    if (shown.expelShown) promoteButton->setPositionX(65);
}

// Removes the enclosing TipInfo together with the bubble, however deep the bubble sits in it.
// Outside a TipInfo only the bubble itself goes.
void MemberTips::close() {
    for (engine::Node* node = getParent(); node; node = node->getParent()) {
        if (dynamic_cast<TipInfo*>(node)) {
            node->removeFromParent();
            return;
        }
    }
    removeFromParent();
}

void MemberTips::onMemuClick(engine::Object* sender) {
    // The uid, the member and the tag are read before close, so the rest of the method does not
    // depend on the bubble still being on screen.
    const std::uint32_t memberUid = uid;
    const entities::GuildMember* member = dal::gGuild ? dal::gGuild->getGuildMember(memberUid) : nullptr;
    const int action = static_cast<engine::Node*>(sender)->getTag();
    // Closing may drop the last reference: the bubble lives until the frame ends.
    retain();
    autorelease();
    close();
    // The bubble closes even when the member has left the guild; only the action is dropped.
    if (!member) return;
    switch (action) {
    case kChat: friends::FriendWindow::open(friends::FRIEND_TAB_GUILD, memberUid); break;
    case kAdd:
        // The friend request goes by nickname, while the other actions go by uid.
        if (dal::gFriends) dal::gFriends->applyAddFriend(member->nickname, 0);
        break;
    case kRemove:
        askConfirm(TextCut::head(GameUtils::formatLocalized("friend_delete_alert", "s", member->nickname.c_str()),
                                 kDeleteAlertBytes),
                   memberUid, kRemove);
        break;
    case kView: bag::player::PlayerWindow::open(memberUid); break;
    case kPromote: askConfirm(GameUtils::getLocalizedString("guild.pop.up.content"), memberUid, kPromote); break;
    case kDemote: askConfirm(GameUtils::getLocalizedString("guild.pop.down.content"), memberUid, kDemote); break;
    case kExpel: askConfirm(GameUtils::getLocalizedString("guild.pop.expel.content"), memberUid, kExpel); break;
    default: break;
    }
}

}  // namespace ui::guild
