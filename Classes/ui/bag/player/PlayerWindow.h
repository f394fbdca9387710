#pragma once

#include <cstdint>

#include "shared/AutoObserver.h"
#include "ui/BigWindow.h"

namespace entities {
class PlayerPublicInfo;
}

namespace ui::bag::player {

class EquipmentPanel;
class ProfilePanel;
class PropertyPanel;

// Another player's (or the own) public record in the bag's layout, read-only: worn equipment,
// stars and stamp on tab 0, the numbers on tab 1. The record comes from the world service.
class PlayerWindow : public BigWindow {
public:
    // Shows nothing when the window cannot be built.
    static void open(std::uint32_t uid);
    ~PlayerWindow() override;
    void onEnter() override;
    void onExit() override;
    virtual bool init(std::uint32_t uid);

    void onUpdate(const entities::PlayerPublicInfo* info);

    EquipmentPanel* getEquipmentPanel() const { return equipmentPanel; }
    PropertyPanel* getPropertyPanel() const { return propertyPanel; }

private:
    using BigWindow::init;

    shared::AutoObserver autoObserver;
    EquipmentPanel* equipmentPanel = nullptr;
    PropertyPanel* propertyPanel = nullptr;
    ProfilePanel* profilePanel = nullptr;
};

}  // namespace ui::bag::player
