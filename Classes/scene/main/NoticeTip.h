#pragma once

#include <cstdint>

#include "engine/Node.h"

namespace engine {
class Label;
}

namespace scene::main {

// The red count badge on a button that needs attention.
class NoticeTip : public engine::Node {
public:
    static constexpr const char* kBackground = "ui/common/notice_bg.png";

    static NoticeTip* create();
    bool init() override;

    // Adds the badge at the node's top-left corner; returns the badge.
    NoticeTip* AddTo(engine::Node* node);
    // 0 hides the badge, 1 to 99 show the count, more show "...".
    void setNumber(std::uint32_t count);

    engine::Label* getNumberLabel() const { return numberLabel; }

private:
    engine::Label* numberLabel = nullptr;
};

}  // namespace scene::main
