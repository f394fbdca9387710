#pragma once

#include <string>
#include <vector>

#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"
#include "shared/AutoObserver.h"
#include "ui/BaseWindow.h"
#include "ui/TipBoxState.h"

namespace engine {
class Object;
class TableView;
}  // namespace engine

namespace entities {
class AssetsSectionInfo;
}

namespace ui {
class ScrollBar;
class Scale9Button;
}  // namespace ui

namespace ui::updateresource {

class ResourceItem;

// The optional asset packs by section: size, state and progress, start, pause and the one-time
// reward for a downloaded section. Its static gate is what feature windows ask before they open.
class UpdateResourceWindow : public BaseWindow,
                             public engine::TableViewDataSource,
                             public engine::TableViewDelegate {
public:
    // The toast "asset_is_preparing" while the packs are being checked, else the window.
    static void open();
    // False when the module is ready (or unknown); otherwise opens the window and answers true.
    static bool checkModAndOpen(const char* modName);
    // The first module that is not ready opens the window once.
    static bool checkModAndOpen(const std::vector<std::string>& modNames);
    // False when every section is complete; otherwise opens the window and answers true.
    static bool checkAndOpen();
    static UpdateResourceWindow* create();

    ~UpdateResourceWindow() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onMenuCloseClick(engine::Object* sender) override;

    unsigned cellCount(engine::TableView* table) override;
    engine::Size tableCellSize(engine::TableView* table) override;
    engine::TableCell* cellAt(engine::TableView* table, unsigned index) override;
    void cellTouched(engine::TableView* table, engine::TableCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

    void onSelect(ResourceItem* row);
    void onMenuClick(engine::Object* sender);
    void onCallback(TipBoxState state);
    void onDownloadProgressChange(const entities::AssetsSectionInfo* section);
    void onUpdateReward();

    const std::vector<const entities::AssetsSectionInfo*>& getListedSections() const { return listed; }
    ResourceItem* getSelectedRow() const { return selected; }
    engine::TableView* getTable() const { return table; }
    Scale9Button* getDownloadButton() const { return downloadButton; }
    Scale9Button* getStopButton() const { return stopButton; }
    Scale9Button* getClaimButton() const { return claimButton; }

private:
    void initInfoLine();
    void initHeader();
    void showButtons();
    static int emptyBagCells();

    std::vector<const entities::AssetsSectionInfo*> listed;
    std::vector<ResourceItem*> createdRows;  // retained
    ResourceItem* selected = nullptr;
    engine::TableView* table = nullptr;
    ScrollBar* scrollBar = nullptr;
    Scale9Button* downloadButton = nullptr;
    Scale9Button* stopButton = nullptr;
    Scale9Button* claimButton = nullptr;
    shared::AutoObserver observer;
};

}  // namespace ui::updateresource
