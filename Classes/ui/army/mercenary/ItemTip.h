#pragma once

#include <cstdint>

#include "engine/Node.h"

namespace entities {
class PlayerPublicInfo;
}

namespace ui {
class Button;
}

namespace ui::army::mercenary {

// The friend menu of a player cell: view, chat and, for a hired friend, dismiss.
class ItemTip : public engine::Node {
public:
    static ItemTip* create(const entities::PlayerPublicInfo& player);
    using engine::Node::init;
    bool init(const entities::PlayerPublicInfo& player);
    virtual bool initWithPlayer(const entities::PlayerPublicInfo& player);
    virtual void onMenuClick(engine::Object* sender);

    Button* getViewButton() const { return viewButton; }
    Button* getChatButton() const { return chatButton; }
    // Null unless the player is a hired friend.
    Button* getFireButton() const { return fireButton; }

private:
    Button* addItem(engine::Node* box, const char* normal, const char* pressed, const char* key);

    std::uint32_t uid = 0;
    Button* viewButton = nullptr;
    Button* chatButton = nullptr;
    Button* fireButton = nullptr;
};

}  // namespace ui::army::mercenary
