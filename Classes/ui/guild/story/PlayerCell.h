#pragma once

#include <cstdint>

#include "entities/GuildStoryRankType.h"
#include "ui/range/RankCell.h"

namespace engine {
class CharMapLabel;
class Label;
class Sprite;
}  // namespace engine

namespace ui::guild::story {

// A row of the guild battle's rankings: medal or place, VIP icon, name and the kind's two columns.
class PlayerCell : public range::RankCell {
public:
    static PlayerCell* create(entities::GuildStoryRankType kind, unsigned index);
    using engine::TableCell::init;
    virtual bool initWithCell(entities::GuildStoryRankType kind, unsigned index);
    // Refills a reused row; a missing row or one of another kind keeps what it showed.
    void updataCell(entities::GuildStoryRankType kind, unsigned index);
    void selectCell() { setSelected(true); }
    void unSelectCell() { setSelected(false); }

    entities::GuildStoryRankType getKind() const { return kind; }
    std::uint32_t getUid() const { return uid; }
    engine::Sprite* getMedal() const { return medal; }
    engine::CharMapLabel* getPlace() const { return place; }
    engine::Label* getSecondLabel() const { return second; }
    engine::Label* getThirdLabel() const { return third; }
    engine::CharMapLabel* getKills() const { return kills; }
    engine::Sprite* getKillsIcon() const { return killsIcon; }

private:
    void showPosition(unsigned index);
    void hideOptionalParts();
    void showKills(std::uint16_t count, std::uint16_t vipLevel);

    entities::GuildStoryRankType kind = entities::GUILD_STORY_RANK_GUILD;
    std::uint32_t uid = 0;
    engine::Sprite* medal = nullptr;
    engine::CharMapLabel* place = nullptr;
    engine::Label* second = nullptr;
    engine::Label* third = nullptr;
    engine::CharMapLabel* kills = nullptr;
    engine::Sprite* killsIcon = nullptr;
};

}  // namespace ui::guild::story
