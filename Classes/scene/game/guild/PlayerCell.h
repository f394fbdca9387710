#pragma once

#include <cstdint>

#include "engine/TableCell.h"

namespace engine {
class CharMapLabel;
class Label;
class Sprite;
}  // namespace engine

namespace scene::game::guild {

// A row of the guild battle's kill ranking: rank, name and kills of one member.
class PlayerCell : public engine::TableCell {
public:
    static constexpr std::uint8_t kRowHeight = 34;

    static PlayerCell* create(unsigned index);
    using engine::TableCell::init;
    bool initWithCell(unsigned index);
    void updataCell(unsigned index);
    void onEnter() override;

    engine::CharMapLabel* getRank() const { return rank_; }
    engine::Label* getName() const { return name_; }
    engine::CharMapLabel* getKills() const { return kills_; }

private:
    engine::CharMapLabel* rank_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::CharMapLabel* kills_ = nullptr;
    engine::Sprite* picture_ = nullptr;
};

}  // namespace scene::game::guild
