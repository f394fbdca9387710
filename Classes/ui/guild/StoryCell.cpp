/*
 * Builds and refills one row of the guild chronicle. A row holds an index into
 * dal::gGuild->guildStories, not an entry of its own: updateCell looks the entry up, shows its
 * kind in a colour from getTTFcolor and its localized sentence from getContent. initWithIndex
 * creates the labels and then runs updateCell, and a recycled row goes through updateCell again
 * with a new index.
 */
#include "ui/guild/StoryCell.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Guild.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/NineSlice.h"
#include "ui/TextCut.h"

namespace ui::guild {

namespace {

// StoryWindow reports the same 525 by 56 to its table, so change both together or rows will
// overlap or leave gaps.
const engine::Size kRowSize(525, 56);
const engine::Rgb kContentColour{200, 166, 130};

// Maps the building code of an upgrade entry to its text key. Null means an unknown code, which
// getContent turns into empty content.
const char* upgradeKey(std::uint8_t building) {
    switch (building) {
    case 1: return "guild.apply.guild.upgrade";
    case 2: return "guild.apply.shop.upgrade";
    case 3: return "guild.apply.altar.upgrade";
    case 4: return "guild.apply.spell.upgrade";
    case 5: return "guild.apply.warehose.upgrade";
    default: return nullptr;
    }
}

std::string namesText(const char* key, const entities::GuildStory& story) {
    return GameUtils::formatLocalized(key, "ss", story.text1.c_str(), story.text2.c_str());
}

// The cast makes the argument match the "u" in the format string, whatever integer type value32
// has.
std::string numberText(const char* key, const entities::GuildStory& story) {
    return GameUtils::formatLocalized(key, "u", static_cast<unsigned>(story.value32));
}

}  // namespace

StoryCell* StoryCell::create(unsigned index) {
    auto* cell = new StoryCell();
    if (!cell->initWithIndex(index)) {
        delete cell;
        return nullptr;
    }
    // Before this point a failed cell is still owned here and is deleted by hand. Afterwards the
    // pool owns it, so a caller must add or retain it.
    cell->autorelease();
    return cell;
}

bool StoryCell::initWithIndex(unsigned index) {
    if (!engine::TableCell::init()) return false;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_RANGE);
    engine::NineSlice* background = engine::NineSlice::createWithFrameName("ui/range/cell_bg.png");
    // An empty slice stands in for a missing frame, so the calls below have an object to work on.
    if (!background) background = engine::NineSlice::create();
    background->setPreferredSize(kRowSize);
    background->setAnchorPoint(engine::Point(0, 0));
    addChild(background);
    setContentSize(kRowSize);
    kindLabel = engine::Label::create("", "HelveticaNeue", 18);
    kindLabel->setAnchorPoint(engine::Point(0, 0.5f));
    kindLabel->setPosition(12, kRowSize.height / 2);
    addChild(kindLabel);
    contentLabel = engine::Label::create("", "HelveticaNeue", 18);
    contentLabel->setAnchorPoint(engine::Point(0, 0.5f));
    // Text starts at x 250 and wraps at 270, ending at 520, just inside the 525 wide row.
    contentLabel->setDimensions(engine::Size(270, 0));
    contentLabel->setHorizontalAlignment(engine::TextHAlignment::Left);
    contentLabel->setPosition(250, kRowSize.height / 2);
    contentLabel->setColor(kContentColour);
    addChild(contentLabel);
    updateCell(index);
    return true;
}

void StoryCell::updateCell(unsigned index) {
    // Checked before indexing; a row without an entry is blanked so that a recycled cell does not
    // keep its former text.
    if (!dal::gGuild || index >= dal::gGuild->guildStories.size()) {
        engine::log("guild chronicle: row %u is outside the list", index);
        kindLabel->setText("");
        contentLabel->setText("");
        return;
    }
    const entities::GuildStory* story = dal::gGuild->guildStories[index].get();
    const auto kind = static_cast<entities::GuildEvent>(story->kind);
    kindLabel->setText(entities::getNameFromEnum(kind));
    // Set on every update because a reused label still has the colour of its last kind.
    kindLabel->setColor(getTTFcolor(kind));
    contentLabel->setText(getContent(story));
}

engine::Rgb StoryCell::getTTFcolor(entities::GuildEvent kind) {
    switch (kind) {
    case entities::GUILD_EVENT_JOIN:
    case entities::GUILD_EVENT_MAINTENANCE: return engine::Rgb{0, 255, 0};
    case entities::GUILD_EVENT_FIRE: return engine::Rgb{255, 0, 0};
    case entities::GUILD_EVENT_CHANGE:
    case entities::GUILD_EVENT_UPGRADE: return engine::Rgb{255, 255, 0};
    default: return engine::Rgb{255, 255, 255};
    }
}

std::string StoryCell::getContent(const entities::GuildStory* story) {
    if (!story) return "";
    std::string text;
    switch (story->kind) {
    case entities::GUILD_EVENT_JOIN: text = namesText("guild.apply.join", *story); break;
    case entities::GUILD_EVENT_FIRE: text = namesText("guild.apply.remove", *story); break;
    case entities::GUILD_EVENT_CHANGE: text = namesText("guild.apply.trans", *story); break;
    case entities::GUILD_EVENT_MAINTENANCE: text = numberText("guild.apply.sub", *story); break;
    case entities::GUILD_EVENT_UPGRADE:
        // For example, value8 3 with value32 5 fills the altar text with 5.
        if (const char* key = upgradeKey(story->value8)) text = numberText(key, *story);
        break;
    default: break;
    }
    return TextCut::head(text, kContentBytes);
}

}  // namespace ui::guild
