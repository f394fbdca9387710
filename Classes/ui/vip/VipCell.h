#pragma once

#include "engine/TableCell.h"

namespace engine {
class CharMapLabel;
class Sprite;
}  // namespace engine

namespace ui::vip {

// One row of the privilege table: a VIP level from 1 to 9.
class VipCell : public engine::TableCell {
public:
    static VipCell* create(unsigned index);

    virtual bool initWithIndex(unsigned index);
    // A reused row takes its new index and the normal background.
    void setLevelIndex(unsigned index);
    void setSelected(bool selected);

    unsigned getLevel() const { return getIndex() + 1; }
    bool isSelected() const { return selected; }

private:
    engine::Sprite* background = nullptr;
    engine::CharMapLabel* levelLabel = nullptr;
    bool selected = false;
};

}  // namespace ui::vip
