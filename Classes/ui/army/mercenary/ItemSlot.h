#pragma once

#include <cstdint>
#include <string>

#include "engine/Node.h"
#include "shared/function.h"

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

namespace ui::army::mercenary {

// One player cell of the mercenary panel, or an empty one. It keeps the player's uid, not the
// record: the friend list may drop the record while the cell shows it.
class ItemSlot : public engine::Node {
public:
    using ClickHandler = shared::function<void(engine::Node*)>;

    static ItemSlot* create(bool placeSlot);
    using engine::Node::init;
    bool init(bool placeSlot);
    virtual bool initWidthFormat(bool placeSlot);

    void displayItem(const entities::PlayerPublicInfo& player);
    void displayEmpty();
    void displayNull();
    void setEngaged(bool engaged);
    void setBg(const std::string& frameName);
    void setTouchPriority(int priority);
    void setClickHandler(const ClickHandler& handler) { clickHandler = handler; }
    void onClick(engine::Object* sender);

    // 0 while empty.
    std::uint32_t getUid() const { return uid; }
    bool hasPlayer() const { return uid != 0; }
    engine::Sprite* getBackground() const { return background; }
    Button* getHeadButton() const { return headButton; }
    engine::Sprite* getEngagedMark() const { return engagedMark; }
    engine::Sprite* getHostMarker() const { return hostMarker; }
    engine::Label* getNickname() const { return nickname; }
    engine::Label* getLevelLabel() const { return levelLabel; }

    // The character's own record or a friend's; null for a uid neither has.
    static const entities::PlayerPublicInfo* findPlayer(std::uint32_t uid);
    static bool isHired(std::uint32_t uid);

private:
    bool placeSlot = false;
    std::uint32_t uid = 0;
    std::string backgroundFrame = "ui/army/mercenary_slot_bg.png";
    engine::Sprite* background = nullptr;
    Button* headButton = nullptr;
    engine::Sprite* professionFrame = nullptr;
    engine::Sprite* professionIcon = nullptr;
    engine::Sprite* levelBadge = nullptr;
    engine::Label* levelLabel = nullptr;
    engine::Sprite* hostMarker = nullptr;
    engine::Label* nickname = nullptr;
    engine::Sprite* engagedMark = nullptr;
    ClickHandler clickHandler;
};

}  // namespace ui::army::mercenary
