#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {
class Label;
}

namespace ui::quest {

// A quest description: one wrapped label per line, the first on top.
class DescribeLableNode : public engine::Node {
public:
    static constexpr std::size_t kLineBytes = 255;

    static DescribeLableNode* create();
    bool init() override;

    void setContentLines(const std::vector<std::string>& lines);
    void layoutLabelList();

    const std::vector<engine::Label*>& getLines() const { return labels; }

private:
    std::vector<engine::Label*> labels;
};

}  // namespace ui::quest
