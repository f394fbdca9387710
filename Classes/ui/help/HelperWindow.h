#pragma once

#include <cstdint>
#include <initializer_list>

#include "shared/AutoObserver.h"
#include "ui/BaseWindow.h"

namespace engine {
class Object;
class Sprite;
}  // namespace engine
namespace scene::main {
class NoticeTip;
}

namespace ui::help {

// The helper hub: shortcuts in three panels (resources, content, other) shown by level, with
// purchase badges and glows where attention is due.
class HelperWindow : public BaseWindow {
public:
    // Gold and soul purchases left today: the first counters of these cooldown entries.
    static constexpr int kGoldEntry = 10;
    static constexpr int kSoulEntry = 11;
    static constexpr int kRivalryFunction = 1;
    static constexpr std::uint32_t kRivalrySoon = 300;

    static HelperWindow* open();
    static HelperWindow* create();
    ~HelperWindow() override;

    bool init() override;
    void initMenu();
    void onMenuClick(engine::Object* sender);
    void uiUpdate();
    void updateLevelVisible(std::uint16_t level);
    void onSignUpdate();

    Button* getGoldButton() const { return gold; }
    Button* getSoulButton() const { return soul; }
    Button* getStampButton() const { return stamp; }
    Button* getRivalryButton() const { return rivalry; }
    Button* getSettingsButton() const { return settings; }
    Button* getSignButton() const { return sign; }
    scene::main::NoticeTip* getGoldBadge() const { return goldBadge; }
    scene::main::NoticeTip* getSoulBadge() const { return soulBadge; }
    engine::Sprite* getRivalryGlow() const { return rivalryGlow; }
    engine::Sprite* getSignGlow() const { return signGlow; }

    // The rivalry opens within 300 s or is open, and is not closed.
    static bool rivalrySoon();

private:
    engine::Sprite* addRow(const char* caption, float plateY, float panelY);
    Button* addButton(engine::Sprite* panel, const char* normal, const char* pressed);
    engine::Sprite* addGlow(Button* button);
    static void placeRow(std::initializer_list<Button*> buttons);
    void leaveFor(void (*open)());

    engine::Sprite* resources = nullptr;
    engine::Sprite* content = nullptr;
    engine::Sprite* other = nullptr;
    Button* gold = nullptr;
    Button* soul = nullptr;
    Button* stamp = nullptr;
    Button* rivalry = nullptr;
    Button* settings = nullptr;
    Button* sign = nullptr;
    scene::main::NoticeTip* goldBadge = nullptr;
    scene::main::NoticeTip* soulBadge = nullptr;
    engine::Sprite* rivalryGlow = nullptr;
    engine::Sprite* signGlow = nullptr;
    shared::AutoObserver observer;
};

}  // namespace ui::help
