/*
 * Declares a reusable table row whose labels are made once, while its icon button is replaced by
 * updateCell().
 */
#pragma once

#include "engine/TableCell.h"

namespace engine {
class Label;
}

namespace entities {
struct GuildLevelTpl;
struct GuildSpellTpl;
}  // namespace entities

namespace ui {
class Button;
}

namespace ui::guild {

// A guild skill the player has learned, at its level.
class LearnCell : public engine::TableCell {
public:
    static LearnCell* create(const entities::GuildSpellTpl* spell);
    bool initWithSpell(const entities::GuildSpellTpl* spell);
    void updateCell(const entities::GuildSpellTpl* spell);
    void selectCell() {}
    void unSelectCell() {}

    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Label* getLevelLabel() const { return levelLabel; }
    Button* getIconButton() const { return iconButton; }

private:
    void onIconClick(engine::Object* sender);

    // Points into the spell data given to the latest updateCell(); null while the cell is blank.
    const entities::GuildLevelTpl* row = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* levelLabel = nullptr;
    // Null until updateCell() gets a spell with a level row, and again after a blank update, so
    // users of getIconButton() must check it.
    Button* iconButton = nullptr;
};

}  // namespace ui::guild
