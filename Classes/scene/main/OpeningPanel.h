#pragma once

#include <cstdint>

#include "engine/Node.h"
#include "shared/AutoObserver.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace scene::main {

// Tells a low-level player which feature opens next; gone from level 25.
class OpeningPanel : public engine::Node {
public:
    static constexpr std::uint16_t kLastLevel = 24;

    static OpeningPanel* create();
    bool init() override;
    void onCharacterLevelUp(std::uint16_t level);

    // The player's level is below 25: the menu shows the panel while its bars are folded.
    bool getLevelFlag() const { return levelFlag; }
    engine::Label* getTitle() const { return title; }
    engine::Sprite* getIcon() const { return icon; }

private:
    bool levelFlag = true;
    engine::Sprite* icon = nullptr;
    engine::Label* title = nullptr;
    shared::AutoObserver observer;
};

}  // namespace scene::main
