#pragma once

#include <cstdint>

#include "shared/AutoObserver.h"
#include "ui/BigWindow.h"

namespace ui::bag {

class EquipmentPanel;
class ItemSlot;
class ItemsPanel;
class ProfilePanel;
class PropertyPanel;

// The inventory: the equipment, property and profile tabs on the left, the bag's cells on the
// right. Opened with an item id it wears that item and flies it from its cell to its slot.
class BagWindow : public BigWindow {
public:
    static constexpr float FlySeconds = 1.5f;

    static void open(std::uint64_t itemUid);
    static BagWindow* create(std::uint64_t itemUid);
    ~BagWindow() override;

    void setItemId(std::uint64_t itemUid) { itemId = itemUid; }
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool isRemoveUnusedTextures() override { return false; }

    void checkEquip();
    void onFlyEnd();

    std::uint64_t getItemId() const { return itemId; }
    bool isWearing() const { return wearing; }
    ItemSlot* getFlyingSlot() const { return flyingSlot; }
    ItemsPanel* getItemsPanel() const { return itemsPanel; }
    EquipmentPanel* getEquipmentPanel() const { return equipmentPanel; }
    PropertyPanel* getPropertyPanel() const { return propertyPanel; }
    ProfilePanel* getProfilePanel() const { return profilePanel; }

private:
    void startWear();
    void holdPanels(bool hold);
    // Ends a wear without a flight (a refused or impossible swap).
    void endWear();
    void fly(const ItemSlot& from, const ItemSlot& to);
    void applyNoviceHook();

    shared::AutoObserver autoObserver;
    ItemsPanel* itemsPanel = nullptr;
    EquipmentPanel* equipmentPanel = nullptr;
    PropertyPanel* propertyPanel = nullptr;
    ProfilePanel* profilePanel = nullptr;
    ItemSlot* flyingSlot = nullptr;
    bool wearing = false;
    std::uint16_t sourceGrid = 0;
    std::uint16_t targetGrid = 0;
    std::uint64_t itemId = 0;
};

}  // namespace ui::bag
