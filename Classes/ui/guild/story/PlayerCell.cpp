/*
 * Draws one row of the guild battle rankings, which list guilds, players with their profession, or
 * players with their guild. The parts for all three are created once, and updataCell() shows only
 * those the current record needs, so a cell can be reused for another row or ranking. Each update
 * sets the place, hides the optional parts and then fills in the record looked up in dal::gGuild.
 * Only the medal and the place number are created and removed on demand.
 */
#include "ui/guild/story/PlayerCell.h"

#include <string>

#include "dal/Guild.h"
#include "engine/CharMapLabel.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/Enums.h"
#include "ui/DigitLabel.h"
#include "ui/FrameSprite.h"

namespace ui::guild::story {

namespace {

// Columns from the row's left edge, under the ranking window's headers.
constexpr float kPlaceX = 40;
constexpr float kVipX = 85;
constexpr float kNameX = 150;
// Profession and second share this column, as third and the kill count share the next one. That
// works because no record type shows both parts of a pair.
constexpr float kSecondX = 300;
constexpr float kThirdX = 420;
constexpr float kKillsIconGap = 10;

}  // namespace

PlayerCell* PlayerCell::create(entities::GuildStoryRankType rowKind, unsigned row) {
    auto* cell = new PlayerCell();
    if (!cell->initWithCell(rowKind, row)) {
        delete cell;
        return nullptr;
    }
    return engine::autoreleased(cell);
}

bool PlayerCell::initWithCell(entities::GuildStoryRankType rowKind, unsigned row) {
    if (!initRow()) return false;
    vipIcon = FrameSprite::create("ui/common/vip_icon_list.png");
    vipIcon->setPosition(kVipX, middle());
    addChild(vipIcon);
    name = addLabel(kNameX);
    profession = addLabel(kSecondX);
    second = addLabel(kSecondX);
    third = addLabel(kThirdX);
    kills = DigitLabel::create("0", "ui/chars/vip_level_num.png", 23, 22, '0');
    kills->setAnchorPoint(engine::Point(0, 0.5f));
    kills->setPosition(kThirdX, middle());
    addChild(kills);
    killsIcon = FrameSprite::create("ui/guild/story/kills_little.png");
    killsIcon->setAnchorPoint(engine::Point(0, 0.5f));
    addChild(killsIcon);
    // Needs every part above to exist, since it hides them and sets their texts.
    updataCell(rowKind, row);
    return true;
}

// Rows count from 0. The first kPictureRanks rows get a medal and later ones the number row + 1,
// so index 12 past the medals reads 13. Whichever part is not wanted is removed and its pointer
// cleared, so a reused cell does not show both.
void PlayerCell::showPosition(unsigned row) {
    if (row < kPictureRanks) {
        if (place) removeChild(place, true);
        place = nullptr;
        // The picture differs by rank, so the medal is replaced even when one is present, while
        // the number label below is kept and only gets new text.
        if (medal) removeChild(medal, true);
        medal = FrameSprite::create(rankPictureName(row));
        medal->setPosition(kPlaceX, middle());
        addChild(medal);
        return;
    }
    if (medal) removeChild(medal, true);
    medal = nullptr;
    if (!place) {
        place = DigitLabel::create("", "ui/chars/range_cell_number_txt.png", 21, 26, '0');
        place->setPosition(kPlaceX, middle());
        addChild(place);
    }
    place->setText(std::to_string(row + 1));
}

// A reused cell may still show parts of another ranking, so everything optional goes off before
// the new record turns its own parts on. The name is left out because all record types set it.
void PlayerCell::hideOptionalParts() {
    vipIcon->setVisible(false);
    profession->setVisible(false);
    second->setVisible(false);
    third->setVisible(false);
    if (kills) kills->setVisible(false);
    killsIcon->setVisible(false);
}

void PlayerCell::showKills(std::uint16_t count, std::uint16_t vipLevel) {
    // Level 0 means no VIP icon.
    vipIcon->setVisible(vipLevel != 0);
    if (!kills) return;
    kills->setText(std::to_string(count));
    kills->setVisible(true);
    // Placed after setText() because the icon follows the number's width: a number 46 wide at x
    // 420 puts it at 420 + 46 + 10 = 476.
    killsIcon->setPosition(kills->getPositionX() + kills->getContentSize().width + kKillsIconGap, kills->getPositionY());
    killsIcon->setVisible(true);
}

void PlayerCell::updataCell(entities::GuildStoryRankType rowKind, unsigned row) {
    kind = rowKind;
    showPosition(row);
    hideOptionalParts();
    const entities::GuildStoryRankInfo* record = dal::gGuild ? dal::gGuild->getRankItem(rowKind, static_cast<std::uint16_t>(row)) : nullptr;
    // Without a record of the requested kind the row keeps its place but shows none of the
    // optional parts.
    if (!record || record->kind != rowKind) return;
    if (const entities::GuildStoryGuildRankItem* guildRow = record->toGuildStoryGuildRankItem()) {
        name->setText(guildRow->guildName);
        second->setText(std::to_string(guildRow->guildLevel));
        third->setText(std::to_string(guildRow->guildBuild));
        second->setVisible(true);
        third->setVisible(true);
        // Guild rows set guildId and player rows set uid. The other one keeps its earlier value,
        // so kind decides which of them belongs to the row.
        guildId = guildRow->guildId;
    } else if (const entities::GuildStoryPersonalRankItem* personal = record->toGuildStoryPersonalRankItem()) {
        name->setText(personal->nickname);
        profession->setText(entities::getNameFromEnum(static_cast<entities::ProfessionType>(personal->profession)));
        profession->setVisible(true);
        showKills(personal->kills, personal->vipLevel);
        uid = personal->uid;
    } else if (const entities::GuildStoryAllRankItem* all = record->toGuildStoryAllRankItem()) {
        name->setText(all->nickname);
        second->setText(all->guildName);
        second->setVisible(true);
        showKills(all->kills, all->vipLevel);
        uid = all->uid;
    }
}

}  // namespace ui::guild::story
