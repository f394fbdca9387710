#pragma once

#include <string>

#include "engine/TableCell.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace ui::workshop {

class ProductNumTip;

// A group or category row of the make menu, with its makeable-count badge.
class ProductMenuItem : public engine::TableCell {
public:
    static ProductMenuItem* create(const std::string& text, int makeable);
    bool initWithText(const std::string& text, int makeable);

    void setSelected(bool selected);
    engine::Label* getLabel() const { return label; }
    ProductNumTip* getBadge() const { return badge; }
    bool isSelected() const;

private:
    engine::Sprite* background = nullptr;
    engine::Sprite* selectedBackground = nullptr;
    engine::Label* label = nullptr;
    ProductNumTip* badge = nullptr;
};

}  // namespace ui::workshop
