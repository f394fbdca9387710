/*
 * Draws one guild row and turns its buttons into requests. Creation builds the labels and all four
 * buttons once; updateCell then copies a row's values, rewrites the texts and picks the visible
 * buttons from the list mode and the guild's relation to the player. A click is resolved by the
 * button's tag and sent with the stored guild id, so the cell can be reused for another guild by
 * calling updateCell again.
 */
#include "ui/guild/GuildItemCell.h"

#include "GameUtils.h"
#include "dal/Guild.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/TemplateLoader.h"
#include "ui/ClickSound.h"
#include "ui/FrameSprite.h"
#include "ui/Scale9Button.h"
#include "ui/guild/GuildUtils.h"

namespace ui::guild {

namespace {

const engine::Rgb kValueColour{200, 166, 130};
constexpr std::uint8_t kModeInvitations = 1;
// Tags that tell the buttons apart in onMenuClick; the values must stay distinct.
constexpr int kApply = 1, kCancel = 2, kAccept = 3, kRefuse = 4;
const entities::GuildUpgrade kGuildHall = static_cast<entities::GuildUpgrade>(1);

// Replaces only the frame, so the sprite keeps its place and its pointer stays valid. If the named
// frame yields no sprite, the old picture remains.
void swapFrame(engine::Sprite* sprite, const char* frame) {
    if (engine::Sprite* source = engine::Sprite::createWithFrameName(frame)) sprite->setFrame(source->getFrame());
}

}  // namespace

// On failure the cell is deleted directly, as it has not yet been handed to the autorelease pool,
// and the caller gets null.
GuildItemCell* GuildItemCell::create(const entities::GuildItem* row, std::uint8_t mode) {
    auto* cell = new GuildItemCell();
    if (!cell->initWithCell(row, mode)) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool GuildItemCell::initWithCell(const entities::GuildItem* row, std::uint8_t mode) {
    if (!engine::TableCell::init()) return false;
    // Has to come first: addLabel, addButton and the cell's own size all read its dimensions.
    background = FrameSprite::create("ui/guild/cell_bg.png");
    background->setAnchorPoint(engine::Point(0, 0));
    addChild(background);
    setContentSize(background->getContentSize());
    nameLabel = addLabel(-360);
    chairmanLabel = addLabel(-220);
    levelLabel = addLabel(-90);
    membersLabel = addLabel(20);
    buildLabel = addLabel(140);
    // Apply and cancel share one place because updateCell never shows both. Accept and refuse
    // appear as a pair and so stand side by side.
    applyButton = addButton("guild_btn_txt_apply", 320);
    applyButton->setTag(kApply);
    cancelButton = addButton("btn.cancel", 320);
    cancelButton->setTag(kCancel);
    acceptButton = addButton("guild_btn_txt_invited", 280);
    acceptButton->setTag(kAccept);
    refuseButton = addButton("btn_txt_refuse", 370);
    refuseButton->setTag(kRefuse);
    updateCell(row, mode);
    return true;
}

// x counts from the middle of the background: on one 800 wide, -360 lands at 40. addButton places
// its buttons the same way.
engine::Label* GuildItemCell::addLabel(float x) {
    engine::Label* label = engine::Label::create("", "HelveticaNeue", 18);
    label->setColor(kValueColour);
    label->setPosition(x + background->getContentSize().width / 2, background->getContentSize().height / 2);
    addChild(label);
    return label;
}

Scale9Button* GuildItemCell::addButton(const char* key, float x) {
    Scale9Button* button = Scale9Button::create(GameUtils::getLocalizedString(key), 80,
                                                shared::bind(&GuildItemCell::onMenuClick, this), SCALE9_BUTTON_NORMAL);
    button->setPosition(x + background->getContentSize().width / 2, background->getContentSize().height / 2);
    addChild(button);
    return button;
}

void GuildItemCell::onEnter() {
    engine::TableCell::onEnter();
    setAnchorPoint(engine::Point(0, 0));
}

// A level without a hall template gives "0/0", dropping the count as well. Otherwise 12 members
// with a param2 of 30 give "12/30".
std::string GuildItemCell::membersText(std::uint8_t count, std::uint8_t level) {
    const entities::GuildLevelTpl* hall = entities::TemplateLoader::getInstance()->findGuildLevelTpl(level, kGuildHall);
    if (!hall) return "0/0";
    return std::to_string(count) + "/" + std::to_string(hall->param2);
}

// A null row keeps the values copied last, yet the texts and buttons are still redrawn, so the
// same guild can be shown under another mode.
void GuildItemCell::updateCell(const entities::GuildItem* row, std::uint8_t mode) {
    if (row) {
        guildId = row->guildId;
        name = row->name;
        chairman = row->leaderNickname;
        level = row->level;
        memberCount = row->memberCount;
        build = row->build;
        relation = row->applied;
    }
    nameLabel->setText(name);
    chairmanLabel->setText(chairman);
    levelLabel->setText(std::to_string(level));
    membersLabel->setText(membersText(memberCount, level));
    buildLabel->setText(std::to_string(build));
    // All four are hidden first, so no button of the cell's former row or mode is left over.
    for (Scale9Button* button : {applyButton, cancelButton, acceptButton, refuseButton}) button->setVisible(false);
    if (mode == kModeInvitations) {
        // The same value 1 reads differently by mode: in the invitation list it marks an
        // invitation to accept or refuse, elsewhere an application of the player that can be
        // cancelled.
        const bool invitation = relation == 1;
        acceptButton->setVisible(invitation);
        refuseButton->setVisible(invitation);
        cancelButton->setVisible(!invitation);
    } else {
        cancelButton->setVisible(relation == 1);
        applyButton->setVisible(relation != 1);
    }
}

void GuildItemCell::selectCell() { swapFrame(background, "ui/guild/cell_bg_select.png"); }

void GuildItemCell::unSelectCell() { swapFrame(background, "ui/guild/cell_bg.png"); }

// Without guild data a click sends nothing and makes no sound. The buttons are not changed here;
// they follow the next updateCell.
void GuildItemCell::onMenuClick(engine::Object* sender) {
    if (!dal::gGuild) return;
    switch (static_cast<engine::Node*>(sender)->getTag()) {
    case kApply: dal::gGuild->guildApply(guildId); break;
    case kCancel: dal::gGuild->guildCancelApply(guildId); break;
    // The second argument is the answer: 0 accepts the invitation, 1 refuses it.
    case kAccept: dal::gGuild->guildInvite(guildId, 0); break;
    case kRefuse: dal::gGuild->guildInvite(guildId, 1); break;
    default: break;
    }
    playClickSound();
}

}  // namespace ui::guild
