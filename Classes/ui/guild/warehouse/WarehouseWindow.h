#pragma once

#include <memory>

#include "shared/AutoObserver.h"
#include "ui/BigWindow.h"

namespace engine {
class CharMapLabel;
}

namespace ui::guild {

class BagItemsPanel;
class ItemsPanel;

// The guild storehouse beside the bag: items move between the two through the bag's grid swaps.
class WarehouseWindow : public BigWindow {
public:
    static WarehouseWindow* open();
    static WarehouseWindow* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void closeWindow(bool playSound) override;
    void onRefresh();

    engine::CharMapLabel* getLevelDigits() const { return levelDigits; }
    BagItemsPanel* getBagPanel() const { return bagPanel; }
    ItemsPanel* getStorePanel() const { return storePanel; }

private:
    engine::CharMapLabel* levelDigits = nullptr;
    BagItemsPanel* bagPanel = nullptr;
    ItemsPanel* storePanel = nullptr;
    std::unique_ptr<shared::AutoObserver> observer;
};

}  // namespace ui::guild
