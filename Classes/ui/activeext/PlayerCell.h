#pragma once

#include <cstdint>

#include "engine/TableCell.h"

namespace engine {
class CharMapLabel;
class Label;
class Sprite;
}  // namespace engine

namespace ui::activeext {

// One row of the rivalry ranking: badge or place, nickname, profession, wave and time.
class PlayerCell : public engine::TableCell {
public:
    static PlayerCell* create(unsigned index);
    using engine::TableCell::init;
    virtual bool initWithCell(unsigned index);
    void updataCell(unsigned index);
    void onEnter() override;
    // The pressed look while a touch rests on the row.
    void setHighlighted(bool highlighted);

    std::uint32_t getUid() const { return uid; }
    engine::Sprite* getBadge() const { return badge; }
    engine::CharMapLabel* getPlace() const { return place; }
    engine::Label* getNickname() const { return nickname; }
    engine::Label* getProfession() const { return profession; }
    engine::Label* getWave() const { return wave; }
    engine::Label* getTime() const { return time; }

private:
    void showRank(unsigned index);

    std::uint32_t uid = 0;
    engine::Sprite* background = nullptr;
    engine::Sprite* badge = nullptr;
    engine::CharMapLabel* place = nullptr;
    engine::Label* nickname = nullptr;
    engine::Label* profession = nullptr;
    engine::Label* wave = nullptr;
    engine::Label* time = nullptr;
};

}  // namespace ui::activeext
