#pragma once

#include "engine/TableCell.h"

namespace engine {
class Label;
}

namespace ui::guild {

// A row of the unfinished guild wars window: an empty name, "LV0", "0" and two buttons that do nothing.
class AltarCell : public engine::TableCell {
public:
    static AltarCell* create();
    bool init() override;

    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Label* getLevelLabel() const { return levelLabel; }
    engine::Label* getValueLabel() const { return valueLabel; }

private:
    engine::Label* nameLabel = nullptr;
    engine::Label* levelLabel = nullptr;
    engine::Label* valueLabel = nullptr;
};

}  // namespace ui::guild
