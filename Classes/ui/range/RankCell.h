#pragma once

#include <cstdint>
#include <string>

#include "engine/TableCell.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace ui::range {

// What the ranking rows share: the row background, which also shows the selection, the value
// labels in the rows' colour, the pictures of the first three places, and the VIP icon, name
// and profession of a row and the guild it opens.
class RankCell : public engine::TableCell {
public:
    static constexpr unsigned kPictureRanks = 3;

    void onEnter() override;
    void setSelected(bool on);

    std::uint32_t getGuildId() const { return guildId; }
    engine::Sprite* getVipIcon() const { return vipIcon; }
    engine::Label* getNameLabel() const { return name; }
    engine::Label* getProfessionLabel() const { return profession; }

protected:
    // The cell's own init and the background; false when the cell cannot be made.
    bool initRow();
    engine::Label* addLabel(float x);
    float middle() const;
    // "ui/range/%uST.png" filled with the index: the first place is picture 0.
    static std::string rankPictureName(unsigned index);

    engine::Sprite* background = nullptr;
    engine::Sprite* vipIcon = nullptr;
    engine::Label* name = nullptr;
    engine::Label* profession = nullptr;
    std::uint32_t guildId = 0;
};

}  // namespace ui::range
