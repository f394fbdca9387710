/*
 * Gathers the touch handling, the map, ten building slots and the harvest state of the town in one
 * layer. Three arrays run in parallel over Resource, so a resource's gather button, remembered
 * amount and pending flag share one index. Dragging and building clicks have separate switches,
 * both on at first, so one can be held while the other stays open. Other classes are told of a
 * building through buildingClickEvent, whose handlers receive a menu pointer.
 */
#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "engine/Layer.h"
#include "entities/Enums.h"
#include "shared/AutoObserver.h"
#include "shared/Event.h"
#include "shared/MachTimer.h"

namespace engine {
// Pointers to these classes are all that is declared below, so a forward declaration is enough;
// code that calls through such a pointer has to include the class's own header.
class Animation;
class Sprite;
}  // namespace engine

namespace ui {
class Button;
}

namespace scene::main {

class CityBuilding;
class CityBuildingMenu;
class CityMap;

// The scrollable town: buildings by level, the ring menu, harvest buttons, walkers and effects.
class MainCityLayer : public engine::Layer {
public:
    // The resources in harvest order, with the tag each gather button sends.
    enum Resource { RES_GOLD = 0, RES_SOUL = 1, RES_CRYSTAL = 2, RES_COUNT = 3 };
    static constexpr float kMapScale = 0.8f;
    static constexpr float kInertiaTickSeconds = 0.02f;

    static MainCityLayer* create();
    ~MainCityLayer() override;
    bool init() override;
    void registerTouchHandler() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;

    shared::Event<void(CityBuildingMenu*)> buildingClickEvent;

    void setEnableMove(bool enabled) { dragEnabled = enabled; }
    void setBuildingsVisible(bool visible);
    void updateLevelVisible(std::uint16_t level);
    void onCharacterLevelUp(std::uint16_t level);
    void onBuildingUpdate();
    void onBuildingsResourceUpdate();
    void buildingClickCallback(engine::Object* sender);
    void buildingResourceClickCallback(engine::Object* sender);
    bool checkNovice(entities::BuildingType type) const;
    void moveMap(float dt);
    void stopEffect(engine::Node* node);
    void onNpc1MoveEnd();
    void onNpc2MoveEnd();

    // Null for the workshop, the market and any type without a building here.
    CityBuilding* getBuildingByType(entities::BuildingType type) const;
    CityMap* getCityMap() const { return cityMap; }
    CityBuildingMenu* getBuildingMenu() const { return buildingMenu; }
    // The index is not checked here. RES_COUNT is the array size, not a resource, and must not be
    // passed.
    ui::Button* getGatherButton(Resource resource) const { return gatherButtons[resource]; }
    std::uint32_t getRememberedAmount(Resource resource) const { return remembered[resource]; }
    bool isHarvestPending(Resource resource) const { return harvestPending[resource]; }
    bool areBuildingsShown() const { return buildingsShown; }
    bool isDragEnabled() const { return dragEnabled; }
    // Hands out a reference to the layer's own member: it follows later changes and must not
    // outlive the layer.
    const engine::Point& getDragVelocity() const { return dragVelocity; }
    // Valid for 0 and 1, the two slots of walkers; the index is not checked.
    engine::Sprite* getWalker(int index) const { return walkers[index]; }
    void setBuildingsClickable(bool clickable) { buildingsClickable = clickable; }

private:
    void initBuildings();
    void initGatherButtons();
    void initNpc();
    void initEffect();
    void initAmbientEffects(std::uint16_t level);
    void setShown(engine::Node* node, bool shown);
    void moveMapBy(const engine::Point& delta);
    void openBuilding(CityBuilding* building);
    void harvestArrived(Resource resource);
    void walk(int walker, const engine::Point& to, float seconds, int animation);
    CityBuilding* findBuilding(std::uint32_t type) const;

    bool dragEnabled = true;
    CityMap* cityMap = nullptr;
    engine::Point dragVelocity;
    shared::MachTimer moveTimer;
    shared::MachTimer touchTimer;
    // The empty braces set each slot to null, so a slot that has not been filled can be told
    // apart.
    std::array<CityBuilding*, 10> buildings{};
    CityBuildingMenu* buildingMenu = nullptr;
    bool buildingsShown = true;
    std::map<std::uint32_t, bool> savedVisibility;
    std::array<ui::Button*, RES_COUNT> gatherButtons{};
    std::array<std::uint32_t, RES_COUNT> remembered{};
    // Apart from the remembered amount: a harvest from a balance of 0 is still pending.
    std::array<bool, RES_COUNT> harvestPending{};
    std::array<engine::Sprite*, 7> ambientEffects{};
    std::array<engine::Sprite*, 2> walkers{};
    std::array<engine::Animation*, 4> walkerAnimations{};
    bool buildingsClickable = true;
    // Declared last and therefore destroyed first, while the members above it still exist.
    shared::AutoObserver observer;
};

}  // namespace scene::main
