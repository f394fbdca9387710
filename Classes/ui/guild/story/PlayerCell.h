#pragma once

#include <cstdint>

#include "engine/TableCell.h"
#include "entities/GuildStoryRankType.h"

namespace engine {
class CharMapLabel;
class Label;
class Sprite;
}  // namespace engine

namespace ui::guild::story {

// A row of the guild battle's rankings: medal or place, VIP icon, name and the kind's two columns.
class PlayerCell : public engine::TableCell {
public:
    static PlayerCell* create(entities::GuildStoryRankType kind, unsigned index);
    using engine::TableCell::init;
    virtual bool initWithCell(entities::GuildStoryRankType kind, unsigned index);
    // Refills a reused row; a missing row or one of another kind keeps what it showed.
    void updataCell(entities::GuildStoryRankType kind, unsigned index);
    void onEnter() override;
    void selectCell();
    void unSelectCell();

    entities::GuildStoryRankType getKind() const { return kind; }
    std::uint32_t getGuildId() const { return guildId; }
    std::uint32_t getUid() const { return uid; }
    engine::Sprite* getMedal() const { return medal; }
    engine::CharMapLabel* getPlace() const { return place; }
    engine::Sprite* getVipIcon() const { return vipIcon; }
    engine::Label* getNameLabel() const { return name; }
    engine::Label* getProfessionLabel() const { return profession; }
    engine::Label* getSecondLabel() const { return second; }
    engine::Label* getThirdLabel() const { return third; }
    engine::CharMapLabel* getKills() const { return kills; }
    engine::Sprite* getKillsIcon() const { return killsIcon; }

private:
    engine::Label* addLabel(float x);
    void showPosition(unsigned index);
    void hideOptionalParts();
    void showKills(std::uint16_t count, std::uint16_t vipLevel);
    void setBackground(const char* frame);

    entities::GuildStoryRankType kind = entities::GUILD_STORY_RANK_GUILD;
    std::uint32_t guildId = 0;
    std::uint32_t uid = 0;
    engine::Sprite* background = nullptr;
    engine::Sprite* medal = nullptr;
    engine::CharMapLabel* place = nullptr;
    engine::Sprite* vipIcon = nullptr;
    engine::Label* name = nullptr;
    engine::Label* profession = nullptr;
    engine::Label* second = nullptr;
    engine::Label* third = nullptr;
    engine::CharMapLabel* kills = nullptr;
    engine::Sprite* killsIcon = nullptr;
};

}  // namespace ui::guild::story
