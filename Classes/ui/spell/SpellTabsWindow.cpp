/*
 * Switches one window between a skills page and a talents page, each with its own title. Pages are
 * created when first needed and afterwards only hidden or shown, so they keep their state across
 * tab changes. Touches are passed on to the skills page while it is visible.
 */
#include "ui/spell/SpellTabsWindow.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Character.h"
#include "engine/Sprite.h"
#include "ui/OpenWindow.h"
#include "ui/SpriteLoad.h"
#include "ui/nature/NatureWindow.h"
#include "ui/spell/SpellWindow.h"

namespace ui::spell {

void SpellTabsWindow::open() {
    // The frames must be registered before the window is created, since init builds both titles
    // from them.
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_SPELL);
    openWindow<SpellTabsWindow>();
}

SpellTabsWindow* SpellTabsWindow::create() { return engine::createAutoreleased<SpellTabsWindow>(); }

engine::Point SpellTabsWindow::getGredPosition(std::uint16_t gridId) const {
    // Without a skills page there is no grid to ask, so the result is a default point.
    return skillsPanel ? SpellWindow::getGredPosition(gridId) : engine::Point();
}

bool SpellTabsWindow::init() {
    // Below kTalentLevel the tab texts are not loaded, and the skills page is set up through
    // onBeforeSelectTab(0) instead of directly.
    const bool talents = dal::gCharacter->selfInfo.level >= kTalentLevel;
    const char* tabs = talents ? GameUtils::getLocalizedString("spell_tabs") : "";
    skillsTitle = fixedSprite("ui/spell/skill_title.png");
    talentsTitle = fixedSprite("ui/spell/nature/title.png");
    skillsTitle->setVisible(false);
    talentsTitle->setVisible(false);
    if (!initWithTitle(skillsTitle, tabs, 0, nullptr)) return false;
    // The background is read only after initWithTitle has succeeded. A 600-high background puts
    // this title at y 264.
    talentsTitle->setPositionY(background->getContentSize().height / 2 - 36);
    addChild(talentsTitle);
    if (talents) {
        skillsTitle->setVisible(true);
        skillsPanel = SpellWindow::create();
        // Here a failed page makes the whole window fail, while onBeforeSelectTab simply goes on
        // without it.
        if (!skillsPanel) return false;
        addChild(skillsPanel);
    } else {
        onBeforeSelectTab(0);
    }
    return true;
}

bool SpellTabsWindow::onBeforeSelectTab(int tab) {
    // Other tab numbers are accepted without touching titles or pages.
    if (tab != 0 && tab != 1) return true;
    skillsTitle->setVisible(false);
    talentsTitle->setVisible(false);
    if (tab == 1) {
        talentsTitle->setVisible(true);
        // The assignment inside the condition adds the page only when creation succeeded; after a
        // failure the pointer stays null and the next selection tries again.
        if (!talentsPanel && (talentsPanel = nature::NatureWindow::create())) addChild(talentsPanel);
        if (talentsPanel) talentsPanel->setVisible(true);
        if (skillsPanel) skillsPanel->setVisible(false);
    } else {
        skillsTitle->setVisible(true);
        if (!skillsPanel && (skillsPanel = SpellWindow::create())) addChild(skillsPanel);
        if (skillsPanel) skillsPanel->setVisible(true);
        if (talentsPanel) talentsPanel->setVisible(false);
    }
    return true;
}

// Covers both a page not yet created and one hidden behind the talents, so the touch methods need
// no null check of their own.
bool SpellTabsWindow::skillsPanelShown() const { return skillsPanel && skillsPanel->isVisible(); }

bool SpellTabsWindow::onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) {
    if (skillsPanelShown()) skillsPanel->onTouchBegan(touch, event);
    // Returning true claims the touch even when the skills page isn't shown; without it the later
    // move and end events would not arrive here.
    return true;
}

void SpellTabsWindow::onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) {
    if (skillsPanelShown()) skillsPanel->onTouchMoved(touch, event);
}

void SpellTabsWindow::onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) {
    if (skillsPanelShown()) skillsPanel->onTouchEnded(touch, event);
}

}  // namespace ui::spell
