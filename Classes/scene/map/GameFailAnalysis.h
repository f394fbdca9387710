#pragma once

#include <array>
#include <cstdint>

#include "engine/Layer.h"
#include "entities/GameEnums.h"
#include "shared/AutoObserver.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace scene::map {

// The kinds of advice after a lost battle; the value is also the tag of its button.
enum UpgradePowerType : std::int32_t {
    UPGRADE_EQUIP = 1,
    UPGRADE_STRENGTHEN = 2,
    UPGRADE_ARMY = 3,
    UPGRADE_TECH = 4,
    UPGRADE_CHANGE_ARMY = 5,
    UPGRADE_EMPLOY = 6,
    UPGRADE_HOROSCOPE = 7,
    UPGRADE_INLAY = 8,
    UPGRADE_GUILD = 9,
    UPGRADE_SKILL = 10,
};

// The modal panel naming three ways to grow stronger, each with a button to its window.
class GameFailAnalysis : public engine::Layer {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kConfirmTag = 100;

    // The three kinds and the localized keys of their advice texts.
    struct Advice {
        std::array<UpgradePowerType, 3> kinds;
        std::array<const char*, 3> texts;
    };

    static GameFailAnalysis* create(entities::GameType gameType);
    static Advice adviceFor(std::uint16_t level, entities::GameType gameType);
    ~GameFailAnalysis() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void registerTouchHandler() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    void show();
    void createBtn(UpgradePowerType kind, engine::Sprite* frame);
    void initUi();
    void onClick(engine::Object* sender);

    engine::Label* getAdviceLabel() const { return adviceLabel; }

private:
    explicit GameFailAnalysis(entities::GameType type) : gameType(type) {}

    entities::GameType gameType;
    engine::Label* adviceLabel = nullptr;
    shared::AutoObserver observer;
};

}  // namespace scene::map
