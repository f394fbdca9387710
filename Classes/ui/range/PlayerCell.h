#pragma once

#include <cstdint>

#include "entities/GameEnums.h"
#include "ui/range/RankCell.h"

namespace engine {
class CharMapLabel;
class Label;
class Sprite;
}  // namespace engine

namespace ui::range {

// A row of a ranking: place mark, VIP icon, name, profession, level and score.
class PlayerCell : public RankCell {
public:
    static constexpr float kRankX = -240;
    static constexpr float kLevelX = 215;
    static constexpr float kGuildLevelX = 100;

    static PlayerCell* create(entities::RangeType kind, unsigned index);
    virtual bool initWithCell(entities::RangeType kind, unsigned index);
    // Refills the row from the list of that kind.
    void updataCell(entities::RangeType kind, unsigned index);

    std::uint32_t getPlayerId() const { return playerId; }
    entities::RangeType getKind() const { return kind; }
    engine::Sprite* getRankPicture() const { return rankPicture; }
    engine::CharMapLabel* getRankDigits() const { return rankDigits; }
    engine::Label* getLevelLabel() const { return level; }
    engine::Label* getScoreLabel() const { return score; }

private:
    void setRankMark(unsigned index);

    engine::Sprite* rankPicture = nullptr;
    engine::CharMapLabel* rankDigits = nullptr;
    engine::Label* level = nullptr;
    engine::Label* score = nullptr;
    std::uint32_t playerId = 0;
    entities::RangeType kind = entities::RANGE_LEVEL;
};

}  // namespace ui::range
