#pragma once

#include "engine/Node.h"

namespace engine {
class Label;
}

namespace ui::workshop {

// The badge of how often a menu entry can be made: hidden below 1, "..." from 100.
class ProductNumTip : public engine::Node {
public:
    static ProductNumTip* create();
    bool init() override;

    void setNumber(int number);
    engine::Label* getLabel() const { return label; }

private:
    engine::Label* label = nullptr;
};

}  // namespace ui::workshop
