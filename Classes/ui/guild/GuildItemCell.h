/*
 * Declares a reusable table cell for one guild. It copies the fields it needs from the row and
 * keeps no pointer to it, so the row has to live only for the duration of create or updateCell.
 * The mode is not stored either and must be passed on each update.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/TableCell.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
namespace entities {
struct GuildItem;
}

namespace ui {
class Scale9Button;
}

namespace ui::guild {

// A guild row of the list: facts and the apply, cancel, accept and refuse buttons by list mode.
class GuildItemCell : public engine::TableCell {
public:
    // Returns null if the cell cannot be initialised; otherwise the cell is autoreleased, so the
    // caller must retain it or add it to a parent to keep it.
    static GuildItemCell* create(const entities::GuildItem* row, std::uint8_t mode);
    virtual bool initWithCell(const entities::GuildItem* row, std::uint8_t mode);
    // Accepts a null row, which redraws the values already held.
    void updateCell(const entities::GuildItem* row, std::uint8_t mode);
    void selectCell();
    void unSelectCell();
    void onEnter() override;

    // "count/limit", the limit being the member limit of the guild hall at that level.
    static std::string membersText(std::uint8_t count, std::uint8_t level);

    std::uint32_t getGuildId() const { return guildId; }
    Scale9Button* getApplyButton() const { return applyButton; }
    Scale9Button* getCancelButton() const { return cancelButton; }
    Scale9Button* getAcceptButton() const { return acceptButton; }
    Scale9Button* getRefuseButton() const { return refuseButton; }
    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Label* getMembersLabel() const { return membersLabel; }

private:
    engine::Label* addLabel(float x);
    Scale9Button* addButton(const char* key, float x);
    void onMenuClick(engine::Object* sender);

    // Copy of the row shown last; the requests sent by the buttons use this id.
    std::uint32_t guildId = 0;
    std::string name;
    std::string chairman;
    std::uint8_t level = 0;
    std::uint8_t memberCount = 0;
    std::uint32_t build = 0;
    // Taken from the row's applied field. Only the value 1 is singled out, and its meaning depends
    // on the list mode.
    std::int32_t relation = 0;
    engine::Sprite* background = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* chairmanLabel = nullptr;
    engine::Label* levelLabel = nullptr;
    engine::Label* membersLabel = nullptr;
    engine::Label* buildLabel = nullptr;
    // All four exist from initialisation on, and updateCell only switches their visibility, so a
    // getter's result does not tell whether the button can be seen.
    Scale9Button* applyButton = nullptr;
    Scale9Button* cancelButton = nullptr;
    Scale9Button* acceptButton = nullptr;
    Scale9Button* refuseButton = nullptr;
};

}  // namespace ui::guild
