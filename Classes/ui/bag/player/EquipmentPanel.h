#pragma once

#include <cstdint>
#include <vector>

#include "engine/Layer.h"
#include "entities/Enums.h"
#include "entities/PlayerPublicInfo.h"
#include "shared/AutoObserver.h"
#include "ui/bag/EquipmentParts.h"

namespace engine {
class CharMapLabel;
}

namespace entities {
class ItemEquipInfo;
class ItemInfo;
}  // namespace entities

namespace ui {
class Button;
class CharacterAvatar;
}  // namespace ui

namespace ui::bag::player {

// Tab 0 of another player's window: the record's worn items (tips without buttons), level,
// names, VIP badge, score, a stamp bubble and the summary of the worn stars.
class EquipmentPanel : public engine::Layer {
public:
    static constexpr float StarRowHeight = 25;
    static constexpr float TallStarRowHeight = 50;
    static constexpr float AttributeWrapWidth = 220;

    static EquipmentPanel* create();
    ~EquipmentPanel() override;
    bool init() override;

    void onPlayerUpdate(const entities::PlayerPublicInfo& info);
    // The record's first item at that bag position, null for none.
    const entities::ItemInfo* findItemAtEquipPosition(std::uint16_t position) const;
    const entities::ItemEquipInfo* findEquipAtEquipPosition(entities::EquipPositionType position) const;
    void initHoroscopeToPlayer();
    // The star summary, null without stars.
    engine::Node* createStarSummary() const;
    // The stamp bubble's content, null when the stamp level has no template.
    engine::Node* createStampSummary() const;
    void onSlotClick(engine::Object* sender);
    void onMenuClick(engine::Object* sender);
    void onStampClick(engine::Object* sender);

    bool isOwnRecord() const { return ownRecord; }
    bool hasRecord() const { return recordShown; }
    const std::vector<entities::HoroscopeInfo>& starsInUse() const { return stars; }
    Button* getStarButton() const { return starButton; }
    Button* getStampButton() const { return stampButton; }
    engine::CharMapLabel* getScoreLabel() const { return scoreLabel; }
    ItemSlot* getItemSlot(entities::EquipPositionType position) const { return slotAt(slots, position); }

private:
    // The world service re-reads its records on every reply: the panel keeps the key and copies,
    // and looks the record up again when it needs the items.
    const entities::PlayerPublicInfo* currentRecord() const;

    shared::AutoObserver autoObserver;
    bool recordShown = false;
    std::uint32_t recordUid = 0;
    std::uint16_t recordArea = 0;
    std::uint16_t stampLevel = 0;
    bool ownRecord = false;
    std::vector<entities::HoroscopeInfo> stars;
    EquipmentHead head;
    EquipSlots slots{};
    Button* stampButton = nullptr;
    Button* starButton = nullptr;
    engine::CharMapLabel* scoreLabel = nullptr;
    CharacterAvatar* avatar = nullptr;
};

}  // namespace ui::bag::player
