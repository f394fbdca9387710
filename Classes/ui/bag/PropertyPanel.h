#pragma once

#include <array>
#include <cstdint>

#include "engine/Node.h"
#include "entities/PlayerPublicInfo.h"
#include "shared/AutoObserver.h"

namespace engine {
class Label;
}

namespace ui::bag {

// Tab 1 of the bag: the character's record as numbers; the captions are on the background art.
class PropertyPanel : public engine::Node {
public:
    static constexpr std::size_t ValueCount = 13;
    using Values = std::array<std::uint32_t, ValueCount>;

    static PropertyPanel* create();
    ~PropertyPanel() override;
    bool init() override;

    // The property block's values numbered 1 to 13 (index 0 holds value 1).
    static Values propertyValues(const entities::PlayerPublicInfo::Property& property);
    // "%u / %u" with the rank's experience need when there is one, else "%u".
    static std::string fameText(const entities::PlayerPublicInfo& info);
    void refresh();
    void onMenuClick(engine::Object* sender);

    engine::Label* getNicknameLabel() const { return nickname; }
    engine::Label* getFameLabel() const { return fame; }
    engine::Label* getScoreLabel() const { return score; }
    engine::Label* getValueLabel(std::size_t number) const { return values[number - 1]; }

private:
    shared::AutoObserver autoObserver;
    engine::Label* nickname = nullptr;
    engine::Label* profession = nullptr;
    engine::Label* level = nullptr;
    engine::Label* rank = nullptr;
    engine::Label* guild = nullptr;
    engine::Label* fame = nullptr;
    engine::Label* score = nullptr;
    std::array<engine::Label*, ValueCount> values{};
};

}  // namespace ui::bag
