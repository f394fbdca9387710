#pragma once

#include <cstdint>
#include <string>

#include "engine/Node.h"

namespace engine {
class Label;
}

namespace scene::main {

// The red number badge: hidden at 0, 1 to 99 shown, "..." from 100.
class NoticeTip : public engine::Node {
public:
    static constexpr std::uint32_t kMaxShown = 99;

    static NoticeTip* create();
    bool init() override;
    // Adds the badge to the node at its top-left corner.
    void AddTo(engine::Node* node);
    void setNumber(std::uint32_t number);

    std::uint32_t getNumber() const { return number; }
    std::string getText() const;

private:
    engine::Label* label = nullptr;
    std::uint32_t number = 0;
};

}  // namespace scene::main
