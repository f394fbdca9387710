#pragma once

#include <cstdint>

#include "engine/TableCell.h"
#include "entities/GameEnums.h"

namespace engine {
class CharMapLabel;
class Label;
class Sprite;
}  // namespace engine

namespace ui::range {

// A row of a ranking: place mark, VIP icon, name, profession, level and score.
class PlayerCell : public engine::TableCell {
public:
    static constexpr float kRankX = -240;
    static constexpr float kLevelX = 215;
    static constexpr float kGuildLevelX = 100;

    static PlayerCell* create(entities::RangeType kind, unsigned index);
    virtual bool initWithCell(entities::RangeType kind, unsigned index);
    // Refills the row from the list of that kind.
    void updataCell(entities::RangeType kind, unsigned index);
    void onEnter() override;
    void setSelected(bool on);

    std::uint32_t getPlayerId() const { return playerId; }
    std::uint32_t getGuildId() const { return guildId; }
    entities::RangeType getKind() const { return kind; }
    engine::Sprite* getRankPicture() const { return rankPicture; }
    engine::CharMapLabel* getRankDigits() const { return rankDigits; }
    engine::Sprite* getVipIcon() const { return vipIcon; }
    engine::Label* getNameLabel() const { return name; }
    engine::Label* getProfessionLabel() const { return profession; }
    engine::Label* getLevelLabel() const { return level; }
    engine::Label* getScoreLabel() const { return score; }

private:
    engine::Label* addLabel(float x);
    void setRankMark(unsigned index);

    engine::Sprite* background = nullptr;
    engine::Sprite* rankPicture = nullptr;
    engine::CharMapLabel* rankDigits = nullptr;
    engine::Sprite* vipIcon = nullptr;
    engine::Label* name = nullptr;
    engine::Label* profession = nullptr;
    engine::Label* level = nullptr;
    engine::Label* score = nullptr;
    std::uint32_t playerId = 0;
    std::uint32_t guildId = 0;
    entities::RangeType kind = entities::RANGE_LEVEL;
};

}  // namespace ui::range
