#pragma once

#include <cstdint>
#include <string>

#include "engine/TableCell.h"

namespace engine {
class Label;
}

namespace ui::maze {

// One row of the maze ranking: place, name and best step; the top three places are green.
class TableCell : public engine::TableCell {
public:
    static TableCell* creatWithContent(std::uint16_t rank, const std::string& name, std::uint16_t step);

    using engine::TableCell::init;
    virtual bool initWithContent(std::uint16_t rank, const std::string& name, std::uint16_t step);
    void setCellData(std::uint16_t rank, const std::string& name, std::uint16_t step);

    engine::Label* getRankLabel() const { return rankLabel; }
    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Label* getStepLabel() const { return stepLabel; }

private:
    engine::Label* rankLabel = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* stepLabel = nullptr;
};

}  // namespace ui::maze
