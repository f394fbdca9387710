#pragma once

#include "engine/Layer.h"
#include "scene/MainMenuContainer.h"
#include "shared/AutoObserver.h"
#include "ui/TipBoxState.h"

namespace engine {
class Scene;
}

namespace entities {
class MapUnitInfo;
}

namespace scene {

namespace main {
class MainMenuLayer;
}

namespace map {
class CampaignNovice;
class MazeProgress;
class Stage;
class UIStorySettlement;
}  // namespace map

// The world map: the stage under the map's menu and, on maze floors, the maze panel; it leaves
// for the main city when the map is done.
class MapScene : public engine::Layer, public MainMenuContainer {
public:
    static constexpr float kPickedBoxLeaveSeconds = 2.5f;
    static constexpr float kSettlementSeconds = 5.0f;
    static constexpr float kTutorialLeaveSeconds = 2.0f;
    static constexpr float kScriptEnterSeconds = 0.5f;
    static constexpr float kDirectLeaveSeconds = 0.5f;

    static engine::Scene* scene();
    static MapScene* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void clearScene() override;
    void resumeScene() override;
    void setMenuLayerVisible(bool visible);

    void handlePass();
    void handleSettlement();
    void handleReload();
    // The menu's exit button: asks first, or says the big prize box is waiting.
    void exit();
    // The server ended the map: straight to the city.
    void onServerExit();
    void onUnitRemove(entities::MapUnitInfo* unit);
    void confirmExit(ui::TipBoxState state);
    void triggerScriptEnter(float dt);
    void closeSettlement(float dt);
    void afterSettlementShow(float dt);
    void exitMap(float dt);
    void exitMapDirect();

    map::Stage* getStage() const { return stage; }
    main::MainMenuLayer* getMenuLayer() const { return menuLayer; }
    map::MazeProgress* getMazeProgress() const { return mazeProgress; }
    bool areAssetsReady() const { return assetsReady; }

private:
    bool checkAssets() const;
    void setPanelsVisible(bool visible);
    void addStage();
    map::UIStorySettlement* findSettlement() const;

    shared::AutoObserver observer;
    map::CampaignNovice* campaignNovice = nullptr;
    main::MainMenuLayer* menuLayer = nullptr;
    map::Stage* stage = nullptr;
    map::MazeProgress* mazeProgress = nullptr;
    bool assetsReady = true;
};

}  // namespace scene
