#pragma once

#include "entities/Enums.h"
#include "shared/function.h"
#include "ui/WindowsType.h"
#include "ui/weaknovice/WeakHandle.h"
#include "ui/weaknovice/WeakNoviceBase.h"

namespace scene {
class MainScene;
}
namespace scene::main {
class CityBuilding;
class MainCityLayer;
class MainMenuLayer;
}  // namespace scene::main

namespace ui {
class BaseWindow;
}

namespace ui::weaknovice {

// The guides that introduce a city building: the building is hidden, the view glides to it, a
// build-up effect plays where it stands and the building shows again; then the guide's own step.
class BuildingOpenBase : public WeakNoviceBase {
public:
    static constexpr float MoveDelay = 0.1f;
    static constexpr float MoveSeconds = 0.3f;
    static constexpr float EffectDelay = 0.7f;
    static constexpr float FadeSeconds = 0.8f;

    using WeakNoviceBase::init;
    bool init() override;
    void show(engine::Node* node) override;
    // Gives the city back: buildings clickable, dragging, the building shown, the menu enabled.
    void finish() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    entities::BuildingType getBuildingType() const { return buildingType; }
    bool isTouchPass() const { return touchPass; }
    engine::Sprite* getRevealEffect() const;

protected:
    BuildingOpenBase(entities::BuildingType building, dal::WeakNoviceType guide);

    virtual void moveToBuilding(float dt);
    virtual void showBuildingEffect(float dt);
    virtual void pointBuilding();
    // Restores the city without ending the guide.
    void releaseCity();
    // The revealed building's origin in world coordinates, shifted right by shiftX, and its
    // size; false, and the guide finished, when the building went.
    bool buildingFrame(engine::Point& at, engine::Size& size, float shiftX = 0);
    // The monitor's window event, attached once.
    void attachWindowEvent(shared::function<void(bool, ui::WindowsType, ui::BaseWindow*)> handler);
    // The open window of that kind on an opening event; on any other event, or without that
    // window, finish() and null.
    ui::BaseWindow* awaitWindow(bool opened, ui::WindowsType kind);
    // Lifts the guide above the window and takes the window's scale.
    void liftOver(const engine::Node* window);

    scene::MainScene* getMainScene() const;
    scene::main::MainCityLayer* getCityLayer() const;
    scene::main::MainMenuLayer* getMenuLayer() const;
    scene::main::CityBuilding* getBuilding() const;

    bool touchPass = false;
    // Where the reveal effect plays, from the building's position.
    engine::Point revealOffset;

private:
    void setBuildingVisible(bool visible);
    void setCityFree(bool free);
    void removeRevealEffect();

    WeakHandle<scene::MainScene> mainScene;
    WeakHandle<scene::main::MainCityLayer> cityLayer;
    WeakHandle<scene::main::MainMenuLayer> menuLayer;
    WeakHandle<scene::main::CityBuilding> building;
    entities::BuildingType buildingType;
    WeakHandle<engine::Sprite> revealEffect;
    bool windowAttached = false;
};

}  // namespace ui::weaknovice
