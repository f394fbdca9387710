/*
 * Declares the soul-paid upgrade window, which is started through open, built by initWithType and
 * redrawn by uiUpdate from the shared army data.
 */
#pragma once

#include "entities/Enums.h"
#include "shared/AutoObserver.h"
#include "ui/BaseWindow.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace ui {
class ProgressBar;
}

namespace ui::army {

// Raises the nature level that every army type shares, paid with soul.
class UpgradeWindow : public BaseWindow {
public:
    static constexpr std::uint32_t kSoulPrice = 1000000;
    // Inclusive: from this level on, onUpgradeClick shows a message and requests nothing.
    static constexpr std::uint16_t kLastLevel = 10;

    static void open(entities::ArmyType type);
    virtual bool initWithType(entities::ArmyType type);

    void uiUpdate();
    void onUpgradeClick(engine::Object* sender);

    ProgressBar* getBar() const { return bar; }
    engine::Label* getBarLabel() const { return barLabel; }
    Button* getUpgradeButton() const { return upgradeButton; }

private:
    // Picks the nature shown and has no part in the upgrade request. The default is replaced by
    // initWithType.
    entities::ArmyType armyType = entities::ARMY_SENTRY;
    engine::Sprite* slot = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* levelLabel = nullptr;
    engine::Label* descriptionLabel = nullptr;
    ProgressBar* bar = nullptr;
    engine::Label* barLabel = nullptr;
    Button* upgradeButton = nullptr;
    shared::AutoObserver observer;
};

}  // namespace ui::army
