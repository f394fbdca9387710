#pragma once

#include <cstdint>

#include "engine/Node.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
namespace entities {
class PlayerPublicInfo;
}
namespace ui {
class Button;
}

namespace ui::friends {

// A recommended player with his add button.
class AddFriendItem : public engine::Node {
public:
    static AddFriendItem* create();
    bool init() override;
    void setData(const entities::PlayerPublicInfo& player);
    // Applies for the shown player; false when the button was already used or he is gone.
    bool add();

    std::uint32_t getUid() const { return uid; }
    Button* getAddButton() const { return addButton; }
    engine::Label* getNameLabel() const { return nameLabel; }

private:
    void onAddClick(engine::Object* sender);

    engine::Label* nameLabel = nullptr;
    engine::Label* genderLabel = nullptr;
    engine::Label* levelLabel = nullptr;
    engine::Label* professionLabel = nullptr;
    engine::Sprite* vipMark = nullptr;
    Button* addButton = nullptr;
    std::uint32_t uid = 0;
};

}  // namespace ui::friends
