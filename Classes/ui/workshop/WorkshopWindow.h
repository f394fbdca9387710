#pragma once

#include <cstdint>

#include "shared/AutoObserver.h"
#include "ui/BigWindow.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace ui {
class Button;
}

namespace ui::workshop {

class ChangePanel;
class InlayPanel;
class ItemsPanel;
class ProductPanel;
class ResetPanel;
class StrengthPanel;

enum WorkshopTabs : int {
    WORKSHOP_TAB_STRENGTHEN = 0,
    WORKSHOP_TAB_PRODUCT = 1,
    WORKSHOP_TAB_INLAY = 2,
    WORKSHOP_TAB_RESET = 3,
    WORKSHOP_TAB_CHANGE = 4,
};

// The city's crafting window: five level-gated tabs, the bag items that suit the tab beside
// them, the wallet, and every workshop answer routed to the panel that asked.
class WorkshopWindow : public BigWindow {
public:
    static WorkshopWindow* open(int tab, signed char menu);
    static WorkshopWindow* create(int tab, signed char menu);
    ~WorkshopWindow() override;

    // Whether a level shows the tab.
    static bool tabOpensAt(int tab, std::uint16_t level);

    virtual bool initWithTab(int tab, signed char menu);
    void onEnter() override;
    void onExit() override;
    bool onBeforeSelectTab(int index) override;
    void onWindowClick(engine::Touch* touch) override;

    void onItemSelect(std::uint64_t itemId);
    void onSeverCallback(std::uint16_t opcode, bool success);
    void takeoff(std::uint64_t itemId, std::uint32_t gemTplid, std::uint8_t hole);
    void updateWallet();
    void onLevelUp(std::uint16_t level);
    void onHelpClick(engine::Object* sender);

    int getCurrentTab() const { return currentTab; }
    StrengthPanel* getStrengthPanel() const { return strengthPanel; }
    ItemsPanel* getItemsPanel() const { return itemsPanel; }
    ProductPanel* getProductPanel() const { return productPanel; }
    InlayPanel* getInlayPanel() const { return inlayPanel; }
    ResetPanel* getResetPanel() const { return resetPanel; }
    ChangePanel* getChangePanel() const { return changePanel; }
    Button* getHelpButton() const { return helpButton; }
    engine::Label* getGoldLabel() const { return goldLabel; }

private:
    void initUi();
    // The tab whose panel asked for that answer; -1 for none.
    static int tabOfReply(std::uint16_t opcode);
    void endWait(std::uint16_t opcode);
    void refreshItems(bool toFirstPage);
    void showItemTip(engine::Node* at, std::uint64_t itemId);

    shared::AutoObserver autoObserver;
    signed char initialMenu = -1;
    StrengthPanel* strengthPanel = nullptr;
    ItemsPanel* itemsPanel = nullptr;
    ProductPanel* productPanel = nullptr;
    InlayPanel* inlayPanel = nullptr;
    ResetPanel* resetPanel = nullptr;
    ChangePanel* changePanel = nullptr;
    engine::Sprite* goldIcon = nullptr;
    engine::Sprite* diamondIcon = nullptr;
    engine::Sprite* boundIcon = nullptr;
    engine::Label* boundLabel = nullptr;
    engine::Label* diamondLabel = nullptr;
    engine::Label* goldLabel = nullptr;
    Button* helpButton = nullptr;
    int initialTab = 0;
    int currentTab = 0;
    // The content is built on the first entry only.
    bool built = false;
};

}  // namespace ui::workshop
