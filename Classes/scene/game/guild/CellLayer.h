#pragma once

#include <array>
#include <cstdint>

#include "engine/Node.h"

namespace engine {
class Label;
}

namespace scene::game::guild {

// One row of the ready list: the index-th waiting member's number, name, level and profession.
class CellLayer : public engine::Node {
public:
    enum Column { Number, Name, Level, Profession };

    static CellLayer* create(std::uint8_t index);
    explicit CellLayer(std::uint8_t index);
    bool init() override;
    void updateCell();
    void clearCell();

    std::uint32_t getUid() const { return uid_; }
    engine::Label* getLabel(Column column) const { return labels_[column]; }

private:
    std::uint8_t index_;
    std::uint32_t uid_ = 0;
    std::array<engine::Label*, 4> labels_{};
};

}  // namespace scene::game::guild
