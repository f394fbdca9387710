#pragma once

#include "engine/TableCell.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace ui::arena {

// One fight of the arena log: icon, rule and the line of text.
class LogCell : public engine::TableCell {
public:
    static LogCell* create();

    bool init() override;
    void initWithDataIndex(unsigned short index);

    engine::Label* getTextLabel() const { return textLabel; }

private:
    engine::Sprite* icon = nullptr;
    engine::Sprite* line = nullptr;
    engine::Label* textLabel = nullptr;
};

}  // namespace ui::arena
