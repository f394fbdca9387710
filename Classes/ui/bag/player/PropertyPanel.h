#pragma once

#include <array>

#include "engine/Node.h"

namespace engine {
class Label;
}

namespace entities {
class PlayerPublicInfo;
}

namespace ui::bag::player {

// Tab 1 of another player's window: the record's numbers; the captions are on the background art.
class PropertyPanel : public engine::Node {
public:
    static PropertyPanel* create();
    bool init() override;
    void onPlayerUpdate(const entities::PlayerPublicInfo& info);

    engine::Label* getValueLabel(std::size_t number) const { return values[number - 1]; }
    engine::Label* getRankLabel() const { return rank; }

private:
    engine::Label* nickname = nullptr;
    engine::Label* level = nullptr;
    engine::Label* rank = nullptr;
    engine::Label* guild = nullptr;
    engine::Label* profession = nullptr;
    engine::Label* fame = nullptr;
    engine::Label* score = nullptr;
    std::array<engine::Label*, 13> values{};
};

}  // namespace ui::bag::player
