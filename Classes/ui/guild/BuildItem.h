#pragma once

#include <cstdint>

#include "engine/Node.h"
#include "entities/Enums.h"
#include "shared/function.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace ui {
class Scale9Button;
}

namespace ui::guild {

// A facility row of the home tab: its picture, caption and "go", locked below the guild level
// its building needs.
class BuildItem : public engine::Node {
public:
    static constexpr std::uint8_t kRows = 5;

    // Null when the row cannot be built (no level row of its building in the tables).
    static BuildItem* create(unsigned char index);
    virtual bool initWithItem(unsigned char index);
    void attach(const shared::function<void()>& callback) { closeCallback = callback; }
    // The ring of row 0 while the guild battle takes sign-ups the player has not given.
    void setEffect();

    // The guild level a facility row needs, or 0 when the tables do not say.
    static std::uint8_t requiredGuildLevel(unsigned char index);

    Scale9Button* getGoButton() const { return goButton; }
    engine::Sprite* getEffect() const { return effect; }
    engine::Label* getLockLabel() const { return lockLabel; }
    bool isUnlocked() const { return unlocked; }
    entities::GuildUpgrade getBuildingType() const { return buildingType; }

private:
    void onGo(engine::Object* sender);
    void openFacility() const;

    Scale9Button* goButton = nullptr;
    std::uint8_t index = 0;
    entities::GuildUpgrade buildingType{};
    bool unlocked = false;
    engine::Sprite* effect = nullptr;
    engine::Label* lockLabel = nullptr;
    shared::function<void()> closeCallback;
};

}  // namespace ui::guild
