#pragma once

#include <cstddef>

#include "engine/Node.h"

namespace entities {
class GameCreatureInfo;
}

namespace scene::game {

class GameBuffIcon;

// Shows a creature's buffs one at a time, the next every 2 s.
class GameBuffShuffler : public engine::Node {
public:
    static constexpr float Period = 2.0f;
    static constexpr float IconScale = 0.566f;

    // Null when the creature has no buff.
    static GameBuffShuffler* create(entities::GameCreatureInfo* info);
    ~GameBuffShuffler() override;
    using engine::Node::init;
    bool init(entities::GameCreatureInfo* info);
    // Shows the buff at the index, wrapped into the list.
    void updateIcon();
    void next(float);
    GameBuffIcon* getIcon() const { return icon_; }
    std::size_t getIndex() const { return index_; }

private:
    entities::GameCreatureInfo* info_ = nullptr;
    GameBuffIcon* icon_ = nullptr;
    std::size_t index_ = 0;
};

}  // namespace scene::game
