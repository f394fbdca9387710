/*
 * Shows one fight of the personal history as a table row with a result icon and a wrapped
 * sentence. initWithIndex builds the parts once and ends in updateCell, which can also refill the
 * row later for another index. updateCell looks the record up in dal::gGuild and gets its sentence
 * from getContent. The cell keeps no record of its own, so the guild data has to be in place
 * before a refill.
 */
#include "ui/guild/story/StoryCell.h"

#include "GameUtils.h"
#include "dal/Guild.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/Sprite.h"
#include "ui/FrameSprite.h"
#include "ui/TextCut.h"

namespace ui::guild::story {

namespace {

constexpr float kIconX = 20;
// Space kept free at the right of the text when its wrap width is worked out.
constexpr float kWrapMargin = 50;

}  // namespace

StoryCell* StoryCell::create(unsigned index) {
    auto* cell = new StoryCell();
    if (!cell->initWithIndex(index)) {
        // Deleted directly because the cell enters the autorelease pool only after a successful
        // init.
        delete cell;
        return nullptr;
    }
    return engine::autoreleased(cell);
}

bool StoryCell::initWithIndex(unsigned index) {
    if (!engine::TableCell::init()) return false;
    setContentSize(kRowSize);
    engine::NineSlice* background = engine::NineSlice::createWithFrameName("ui/guild/story/cell_bg.png");
    // An empty nine-slice replaces missing art, so the calls below have an object to work on.
    if (!background) background = engine::NineSlice::create();
    background->setPreferredSize(engine::Size(425, kRowSize.height));
    background->setAnchorPoint(engine::Point(0, 0));
    addChild(background);
    engine::Sprite* line = FrameSprite::create("ui/guild/story/line.png");
    line->setAnchorPoint(engine::Point(0, 0));
    line->setPosition(30, 0);
    addChild(line);
    // A starting image that also supplies the icon width used to place the text; updateCell sets
    // the real result.
    resultIcon = FrameSprite::create("ui/guild/story/fail.png");
    resultIcon->setPosition(kIconX, kRowSize.height / 2);
    addChild(resultIcon);
    // The text starts 5 past the icon's right edge. With an icon 40 wide, x is 20 + 20 + 5 = 45
    // and the wrap width 600 - 45 - 50 = 505.
    const float x = kIconX + resultIcon->getContentSize().width / 2 + 5;
    contentLabel = engine::Label::create("", "HelveticaNeue", 18);
    contentLabel->setAnchorPoint(engine::Point(0, 0.5f));
    contentLabel->setDimensions(engine::Size(kRowSize.width - x - kWrapMargin, 0));
    contentLabel->setHorizontalAlignment(engine::TextHAlignment::Left);
    contentLabel->setPosition(x, kRowSize.height / 2);
    addChild(contentLabel);
    // Comes last because updateCell writes to the icon and the label without checking them.
    updateCell(index);
    return true;
}

void StoryCell::updateCell(unsigned index) {
    const entities::GuildStoryRankInfo* record =
        dal::gGuild ? dal::gGuild->getRankItem(entities::GUILD_STORY_RANK_HISTORY, static_cast<std::uint16_t>(index)) : nullptr;
    const entities::GuildStoryPersonalHistoryItem* row = record ? record->toGuildStoryPersonalHistoryItem() : nullptr;
    if (!row) return;
    // The temporary sprite is made to borrow its frame. If the image is missing, the icon keeps
    // its earlier frame while the text still changes.
    if (engine::Sprite* icon = engine::Sprite::createWithFrameName(row->win ? "ui/guild/story/success.png" : "ui/guild/story/fail.png"))
        resultIcon->setFrame(icon->getFrame());
    contentLabel->setText(getContent(*row));
}

std::string StoryCell::getContent(const entities::GuildStoryPersonalHistoryItem& row) {
    const char* key = row.win ? "guild.story.history.success" : "guild.story.history.fail";
    // The three strings fill the format in this order, so both translations must take own name,
    // opponent, then opponent's guild. The finished sentence, names included, is limited to 127
    // bytes.
    return TextCut::head(GameUtils::formatLocalized(key, "sss", row.nickname.c_str(), row.fightNickname.c_str(),
                                                    row.fightGuildName.c_str()),
                         kContentBytes);
}

}  // namespace ui::guild::story
