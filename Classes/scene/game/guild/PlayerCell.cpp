/*
 * Fills one table row from the guild record's topRank list. The nodes are made once in
 * initWithCell, and updataCell writes a member's data into them, both at creation and when the
 * table reuses the cell for another index. The kills picture is placed after the text, as it
 * follows the width of the number.
 */
#include "scene/game/guild/PlayerCell.h"

#include <string>

#include "engine/CharMapLabel.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/GuildGameInfo.h"
#include "scene/game/Game.h"
#include "scene/game/guild/UIGuildStoryLayer.h"
#include "ui/DigitLabel.h"

namespace scene::game::guild {

namespace {

// 17 for the row height of 34; the labels and the picture are centred on this line.
constexpr float RowMiddle = PlayerCell::kRowHeight / 2.0f;

// Anchored at the left middle, so a longer number grows to the right from x.
engine::CharMapLabel* digits(const char* file, int width, int height, float x) {
    engine::CharMapLabel* label = ui::DigitLabel::create("0", file, width, height, '0');
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPosition(engine::Point(x, RowMiddle));
    return label;
}

}  // namespace

PlayerCell* PlayerCell::create(unsigned index) {
    auto* cell = new PlayerCell();
    if (cell->initWithCell(index)) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}

bool PlayerCell::initWithCell(unsigned index) {
    if (!engine::TableCell::init()) return false;
    setContentSize(engine::Size(380, kRowHeight));
    rank_ = digits("ui/chars/range_cell_number_txt.png", 21, 26, -20);
    addChild(rank_);
    name_ = engine::Label::create("", "HelveticaNeue", 18);
    name_->setColor(engine::Rgb{200, 166, 130});
    name_->setPosition(engine::Point(100, RowMiddle));
    addChild(name_);
    kills_ = digits("ui/chars/story_success_num.png", 22, 28, 215);
    addChild(kills_);
    picture_ = Game::createSprite("ui/guildgame/kills.png");
    picture_->setAnchorPoint(engine::Point(0, 0.5f));
    picture_->setPositionY(RowMiddle);
    addChild(picture_);
    updataCell(index);
    return true;
}

void PlayerCell::updataCell(unsigned index) {
    const entities::GuildGameInfo* guild = UIGuildStoryLayer::record();
    // With no record or an index past the list the row keeps what it showed before.
    if (guild == nullptr || index >= guild->topRank.size()) return;
    const entities::GuildGameInfo::MemberStateInfo& member = guild->topRank[index];
    rank_->setText(std::to_string(index + 1));
    name_->setText(member.name);
    kills_->setText(std::to_string(member.rankingScore));
    // Kills start at 215, so a number 44 wide puts the picture at 215 + 44 + 10 = 269.
    picture_->setPositionX(kills_->getPositionX() + kills_->getContentSize().width + 10);
}

void PlayerCell::onEnter() {
    // Replaces the anchor and x on every entry to the scene, whatever was set earlier. With x at
    // 17, the rank label at -20 begins at -3 in the parent.
    setAnchorPoint(engine::Point(0, 0));
    setPositionX(RowMiddle);
    engine::TableCell::onEnter();
}

}  // namespace scene::game::guild
