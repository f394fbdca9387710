/*
 * Builds one fixed-size table row showing a guild skill's icon, name and level. create() lays out
 * the parts that stay for the life of the cell, then updateCell() fills them from the spell and
 * may be called again to show another one. Clicking the icon opens a tip with the description from
 * the level row kept by the latest update.
 */
#include "ui/guild/spell/LearnCell.h"

#include <string>

#include "GameUtils.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/GuildSpellTpl.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/FrameSprite.h"
#include "ui/TipInfo.h"
#include "ui/guild/GuildUtils.h"

namespace ui::guild {

namespace {

const engine::Size kRowSize(365, 82);
const engine::Rgb kWhite{255, 255, 255};
constexpr float kMiddleX = 182;

// The number is the picture's suffix: kind 3 gives "ui/guild/spell/icon3.png".
std::string iconOf(std::uint8_t kind) { return "ui/guild/spell/icon" + std::to_string(static_cast<int>(kind)) + ".png"; }

}  // namespace

LearnCell* LearnCell::create(const entities::GuildSpellTpl* spell) {
    auto* cell = new LearnCell();
    if (!cell->initWithSpell(spell)) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool LearnCell::initWithSpell(const entities::GuildSpellTpl* spell) {
    if (!engine::TableCell::init()) return false;
    setContentSize(kRowSize);
    engine::Sprite* background = FrameSprite::create("ui/guild/spell_learn_cell_bg.png");
    background->setPosition(kMiddleX, kRowSize.height / 2);
    addChild(background);
    engine::Sprite* slot = FrameSprite::create("ui/common/spell_slot_bg.png");
    slot->setScale(0.8f);
    slot->setPosition(kMiddleX - 100, kRowSize.height / 2);
    addChild(slot);
    nameLabel = engine::Label::create("", "HelveticaNeue", 18);
    nameLabel->setColor(kWhite);
    nameLabel->setAnchorPoint(engine::Point(0, 0.5f));
    nameLabel->setPosition(kMiddleX - 63, kRowSize.height / 2);
    addChild(nameLabel);
    levelLabel = engine::Label::create("", "HelveticaNeue-Bold", 18);
    levelLabel->setColor(kWhite);
    levelLabel->setPosition(kMiddleX + 100, kRowSize.height / 2);
    addChild(levelLabel);
    // Comes last because it writes to both labels, which must exist by then.
    updateCell(spell);
    return true;
}

// A null spell, or one without a level row, leaves a blank cell with empty texts and no icon. The
// level row is kept by pointer, so it must stay alive until the next update or the end of the
// cell.
void LearnCell::updateCell(const entities::GuildSpellTpl* spell) {
    // The picture depends on the kind, so the old button goes first; otherwise a reused cell would
    // pile up icons.
    if (iconButton) removeChild(iconButton, true);
    iconButton = nullptr;
    row = spell ? spell->level : nullptr;
    nameLabel->setText(row ? row->name : std::string());
    levelLabel->setText(row ? GameUtils::formatLocalized("spell_level", "d", int{row->level}) : std::string());
    if (!row) return;
    const std::string icon = iconOf(spell->kind);
    iconButton = Button::create(icon.c_str(), icon.c_str(), shared::bind(&LearnCell::onIconClick, this));
    iconButton->setPosition(kMiddleX - 100, kRowSize.height / 2);
    addChild(iconButton);
}

void LearnCell::onIconClick(engine::Object*) {
    if (!row) return;
    engine::Label* text = engine::Label::create(row->description, "HelveticaNeue", 18);
    text->setDimensions(engine::Size(200, 0));
    TipInfo::show(iconButton, text, false, true);
    playClickSound();
}

}  // namespace ui::guild
