/*
 * Fills one ranking row from dal::gRange, for players or for guilds. The widgets are made once in
 * initWithCell, and updataCell then sets them for a kind and an index, both for a new row and for
 * one the table reuses. It also stores the player or guild id that the window reads when the row
 * is touched.
 */
#include "ui/range/PlayerCell.h"

#include <string>

#include "dal/Range.h"
#include "engine/CharMapLabel.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/Enums.h"
#include "ui/DigitLabel.h"
#include "ui/FrameSprite.h"

namespace ui::range {

namespace {

std::string unsignedText(unsigned value) { return std::to_string(value); }

}  // namespace

// A cell whose setup fails is deleted here and the caller gets null; a good one is handed over
// autoreleased, so the caller has to retain it or add it to a parent to keep it.
PlayerCell* PlayerCell::create(entities::RangeType kind, unsigned index) {
    auto* cell = new PlayerCell();
    if (!cell->initWithCell(kind, index)) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool PlayerCell::initWithCell(entities::RangeType rowKind, unsigned index) {
    // Must come first: the content size and middle() both read the background it makes.
    if (!initRow()) return false;
    setContentSize(background->getContentSize());
    vipIcon = FrameSprite::create("ui/common/vip_icon_list.png");
    vipIcon->setPosition(-145, middle());
    addChild(vipIcon);
    name = addLabel(-30);
    profession = addLabel(100);
    level = addLabel(kLevelX);
    // Score shares the column of level, since a player row shows just one of them; a guild row
    // shows both and moves level aside.
    score = addLabel(kLevelX);
    updataCell(rowKind, index);
    return true;
}

void PlayerCell::setRankMark(unsigned index) {
    if (rankPicture) rankPicture->setVisible(false);
    if (rankDigits) rankDigits->setVisible(false);
    // Indexes 0 to 2 get a picture, while index 3 gets the digits 4.
    if (index < kPictureRanks) {
        // The picture belongs to one place, so it is made anew each time; the digits only change
        // their text and are kept.
        if (rankPicture) removeChild(rankPicture, true);
        rankPicture = FrameSprite::create(rankPictureName(index));
        rankPicture->setAnchorPoint(engine::Point(0, 0.5f));
        rankPicture->setPosition(kRankX, middle());
        addChild(rankPicture);
        return;
    }
    if (!rankDigits) {
        rankDigits = DigitLabel::create("", "ui/chars/range_cell_number_txt.png", 21, 26, '0');
        rankDigits->setAnchorPoint(engine::Point(0, 0.5f));
        rankDigits->setPosition(kRankX, middle());
        addChild(rankDigits);
    }
    rankDigits->setText(unsignedText(index + 1));
    rankDigits->setVisible(true);
}

void PlayerCell::updataCell(entities::RangeType rowKind, unsigned index) {
    kind = rowKind;
    setRankMark(index);
    // A reused row may have shown another kind, so the optional parts are hidden and level is put
    // back in its column before the new values are set.
    score->setVisible(false);
    level->setVisible(false);
    profession->setVisible(false);
    vipIcon->setVisible(false);
    level->setPositionX(kLevelX);
    if (!dal::gRange) return;
    if (kind == entities::RANGE_GUILD) {
        const auto& rows = dal::gRange->getRangeGuildItems();
        if (index >= rows.size()) return;
        const entities::GuildItem& row = *rows[index];
        name->setText(row.name);
        level->setPositionX(kGuildLevelX);
        level->setText(unsignedText(row.level));
        level->setVisible(true);
        score->setText(unsignedText(row.build));
        score->setVisible(true);
        guildId = row.guildId;
        return;
    }
    const entities::RangeItem* row = dal::gRange->getRangeItem(kind, index);
    if (!row) return;
    name->setText(row->nickname);
    profession->setText(entities::getNameFromEnum(static_cast<entities::ProfessionType>(row->profession)));
    profession->setVisible(true);
    // The level ranking fills the level label, and any other kind that gets here fills score.
    engine::Label* value = kind == entities::RANGE_LEVEL ? level : score;
    value->setText(unsignedText(kind == entities::RANGE_LEVEL ? row->level : row->score));
    value->setVisible(true);
    vipIcon->setVisible(row->vip);
    playerId = row->uid;
}

}  // namespace ui::range
