/*
 * Declares the layer that opens a guild fight: once created, it is started with play, which
 * schedules onVs, onMoveRight and onMoveLeft itself.
 */
#pragma once

#include "engine/Layer.h"
#include "shared/AutoObserver.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace scene::game::guild {

// The banner at each fight's start: the VS animation and the two guilds' names and bonuses.
class VsLayer : public engine::Layer {
public:
    // Both banners use this time, so they arrive together.
    static constexpr float kMoveSeconds = 0.5f;

    static VsLayer* create();
    bool init() override;
    void play();
    void onVs();
    void onMoveLeft();
    void onMoveRight();

    engine::Sprite* getRedBanner() const { return red_; }
    engine::Sprite* getBlueBanner() const { return blue_; }
    engine::Label* getRedName() const { return redName_; }
    engine::Label* getBlueName() const { return blueName_; }
    engine::Label* getRedBonus() const { return redBonus_; }
    engine::Label* getBlueBonus() const { return blueBonus_; }

private:
    // Writes the new labels into name and bonus, so the fields that play fills later are passed
    // here.
    engine::Sprite* createBanner(float x, engine::Label*& name, engine::Label*& bonus, bool mirrored);

    // Starts as an empty sprite; onVs runs the animation on it.
    engine::Sprite* animation_ = nullptr;
    engine::Sprite* red_ = nullptr;
    engine::Sprite* blue_ = nullptr;
    engine::Label* redName_ = nullptr;
    engine::Label* blueName_ = nullptr;
    engine::Label* redBonus_ = nullptr;
    engine::Label* blueBonus_ = nullptr;
    // The steps that play puts into its sequence are bound through this observer.
    shared::AutoObserver observer_;
};

}  // namespace scene::game::guild
