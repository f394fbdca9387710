#pragma once

#include <cstdint>
#include <string>

#include "engine/Node.h"

namespace engine {
class Label;
}

namespace ui::workshop {

// An attribute row of the wash panel: name and value, the value coloured by better or worse.
class ResetItem : public engine::Node {
public:
    enum Code : std::uint8_t { CODE_SAME = 0, CODE_BETTER = 1, CODE_WORSE = 2 };

    static ResetItem* create();
    bool init() override;

    void setData(const std::string& name, const std::string& text, std::uint8_t code);
    void clear();

    std::uint8_t star = 0;
    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Label* getValueLabel() const { return valueLabel; }

private:
    engine::Label* nameLabel = nullptr;
    engine::Label* valueLabel = nullptr;
};

}  // namespace ui::workshop
