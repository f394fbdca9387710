#pragma once

#include <cstdint>

#include "ui/BigWindow.h"

namespace engine {
class Sprite;
}

namespace ui::nature {
class NatureWindow;
}

namespace ui::spell {

class SpellWindow;

// The skills window: the skill tree, and from level 55 a second tab with the talents.
class SpellTabsWindow : public BigWindow {
public:
    static constexpr unsigned kTalentLevel = 55;

    static void open();
    static SpellTabsWindow* create();
    // (0, 0) until the skills panel exists.
    engine::Point getGredPosition(std::uint16_t gridId) const;

    bool init() override;
    bool onBeforeSelectTab(int tab) override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;

    SpellWindow* getSkillsPanel() const { return skillsPanel; }
    nature::NatureWindow* getTalentsPanel() const { return talentsPanel; }
    engine::Sprite* getSkillsTitle() const { return skillsTitle; }
    engine::Sprite* getTalentsTitle() const { return talentsTitle; }

private:
    bool skillsPanelShown() const;

    engine::Sprite* skillsTitle = nullptr;
    engine::Sprite* talentsTitle = nullptr;
    SpellWindow* skillsPanel = nullptr;
    nature::NatureWindow* talentsPanel = nullptr;
};

}  // namespace ui::spell
