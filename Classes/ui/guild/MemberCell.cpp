/*
 * Draws one row of the guild member list. initWithCell builds the frame, the VIP icon and the
 * labels once, and updateCell then writes the texts for an index, so a row can be refilled without
 * new nodes. The row keeps the member's uid and not a pointer to the entry.
 */
#include "ui/guild/MemberCell.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Guild.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "entities/Enums.h"
#include "ui/FrameSprite.h"
#include "ui/guild/GuildUtils.h"

namespace ui::guild {

namespace {

const engine::Rgb kOnlineColour{200, 166, 130};
const engine::Rgb kOfflineColour{102, 102, 102};
// Offsets from the row's centre, one per Column value and in the same order: kName sits 320 to the
// left, kOffline 352 to the right.
const float kColumnX[] = {-320, -170, -50, 15, 120, 240, 352};

// Only the frame is taken from the temporary sprite. When the frame cannot be found the old one
// stays.
void swapFrame(engine::Sprite* sprite, const char* frame) {
    if (engine::Sprite* source = engine::Sprite::createWithFrameName(frame)) sprite->setFrame(source->getFrame());
}

}  // namespace

MemberCell* MemberCell::create(unsigned index) {
    auto* cell = new MemberCell();
    if (!cell->initWithCell(index)) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool MemberCell::initWithCell(unsigned index) {
    if (!engine::TableCell::init()) return false;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    background = FrameSprite::create("ui/guild/cell_bg.png");
    background->setAnchorPoint(engine::Point(0, 0));
    addChild(background);
    const engine::Size size = background->getContentSize();
    setContentSize(size);
    vipIcon = FrameSprite::create("ui/common/vip_icon_list.png");
    vipIcon->setPosition(size.width / 2 - 400, size.height / 2);
    vipIcon->setVisible(false);
    addChild(vipIcon);
    for (unsigned column = 0; column < kColumns; ++column) {
        labels[column] = engine::Label::create("", "HelveticaNeue", 18);
        labels[column]->setPosition(size.width / 2 + kColumnX[column], size.height / 2);
        addChild(labels[column]);
    }
    // These placeholders stay visible when updateCell finds no member for the index.
    labels[kLevel]->setText("0");
    labels[kContribution]->setText("0/0");
    updateCell(index);
    return true;
}

void MemberCell::onEnter() {
    engine::TableCell::onEnter();
    setAnchorPoint(engine::Point(0, 0));
}

// An index outside the list leaves the old texts in place and sets the uid to 0, which marks the
// row as having no member.
void MemberCell::updateCell(unsigned index) {
    if (!dal::gGuild || index >= dal::gGuild->members.size()) {
        engine::log("guild members: row %u is outside the list", index);
        uid = 0;
        return;
    }
    const entities::GuildMember& member = *dal::gGuild->members[index];
    uid = member.uid;
    labels[kName]->setText(member.nickname);
    labels[kDuty]->setText(entities::getNameFromEnum(static_cast<entities::GuildDuty>(member.duty)));
    labels[kProfession]->setText(entities::getNameFromEnum(static_cast<entities::ProfessionType>(member.profession)));
    vipIcon->setVisible(member.vip);
    labels[kLevel]->setText(std::to_string(member.level));
    // Current over total contribution: 30 of 1200 reads "30/1200".
    labels[kContribution]->setText(std::to_string(member.contribution) + "/" + std::to_string(member.totalContribution));
    labels[kScore]->setText(std::to_string(member.value2));
    labels[kOffline]->setText(member.online ? GameUtils::getLocalizedString("guild.online")
                                            : GuildUtils::sharedGuildUtils()->createTimeFormat(member.stateTime));
    // The whole row takes the colour, so an offline member is grey in every column.
    for (engine::Label* label : labels) label->setColor(member.online ? kOnlineColour : kOfflineColour);
}

void MemberCell::selectCell() { swapFrame(background, "ui/guild/cell_bg_select.png"); }

void MemberCell::unSelectCell() { swapFrame(background, "ui/guild/cell_bg.png"); }

}  // namespace ui::guild
