#pragma once

#include <cstdint>
#include <vector>

#include "engine/Node.h"

namespace engine {
class Label;
}

namespace ui::maze {

// The rewards of one maze step, as a titled column of labels coloured by quality.
class LevelTips : public engine::Node {
public:
    // Table 0 is the first maze, any other the second.
    static LevelTips* createWithType(std::uint8_t table, std::uint8_t step);

    using engine::Node::init;
    virtual bool initWithType(std::uint8_t table, std::uint8_t step);

    engine::Label* getTitle() const { return title; }
    const std::vector<engine::Label*>& getRewards() const { return rewards; }

private:
    void layoutUI();

    engine::Label* title = nullptr;
    std::vector<engine::Label*> rewards;
};

}  // namespace ui::maze
