#pragma once

#include <cstdint>

#include "engine/Node.h"

namespace ui {
class CheckBox;
}

namespace ui::mysteryShop {

// The 380 x 120 content of the shop's questions: the question and a "do not ask again" box that
// writes into one of the service's skip flags (the flags outlive the window).
class SkipTipContent : public engine::Node {
public:
    static SkipTipContent* create(engine::Node* question, std::uint8_t* skipFlag);

    using engine::Node::init;
    bool init(engine::Node* question, std::uint8_t* skipFlag);
    void onToggle(CheckBox* box);

    CheckBox* getCheckBox() const { return checkBox; }

private:
    std::uint8_t* flag = nullptr;
    CheckBox* checkBox = nullptr;
};

}  // namespace ui::mysteryShop
