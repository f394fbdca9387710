/*
 * Opens the army window and ties its three panels to tabs. open chooses the asset packs from the
 * current formation, create allocates the window and returns it autoreleased, and initWithTab
 * builds the title, tabs and panels. Once the window is entered, onEnter may schedule a guide, and
 * tabLocked makes onBeforeSelectTab refuse a change of tab.
 */
#include "ui/army/ArmyWindow.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Army.h"
#include "dal/Character.h"
#include "dal/Novice.h"
#include "ui/OpenWindow.h"
#include "ui/army/BarrackPanel.h"
#include "ui/army/FormationPanel.h"
#include "ui/army/MercenaryPanel.h"
#include "ui/weaknovice/ArmyCharacterchange.h"

namespace ui::army {

namespace {

constexpr dal::WeakNoviceType kGuide = dal::WEAK_NOVICE_ARMY_CHANGE;

bool needsLatePack(std::uint32_t type) { return type == entities::ARMY_DYSWZ || type == entities::ARMY_MDS; }

}  // namespace

void ArmyWindow::open(ArmyTabs tab) {
    const auto& formation = dal::gArmy->formation;
    // Looks only at entries 0 and 2 of the formation; one matching type in either is enough to ask
    // for the pack.
    const bool late = needsLatePack(formation[0]) || needsLatePack(formation[2]);
    openWindow<ArmyWindow>(late ? AssetPacks{"res30-70"} : AssetPacks{}, tab);
}

ArmyWindow* ArmyWindow::create(ArmyTabs tab) {
    auto* window = new ArmyWindow();
    // Set before initWithTab, because onBeforeSelectTab reads it.
    window->tabLocked = false;
    if (!window->initWithTab(tab)) {
        // The window is not autoreleased yet at this point, so one that failed to build is deleted
        // directly.
        delete window;
        return nullptr;
    }
    window->autorelease();
    return window;
}

bool ArmyWindow::initWithTab(ArmyTabs tab) {
    windowsType = WINDOW_ARMY;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_ARMY);
    // Level 19 still gets army_tabs, level 20 gets army_tabs20.
    const char* titles = GameUtils::getLocalizedString(dal::gCharacter->selfInfo.level > 19 ? "army_tabs20" : "army_tabs");
    if (!initWithTitle("ui/army/army_title.png", titles, tab, nullptr)) return false;
    barrackPanel = BarrackPanel::create();
    formationPanel = FormationPanel::create();
    mercenaryPanel = MercenaryPanel::create();
    if (!barrackPanel || !formationPanel || !mercenaryPanel) return false;
    addChild(barrackPanel);
    associateToTab(barrackPanel, ARMY_TAB_BARRACK);
    addChild(formationPanel, 1);
    associateToTab(formationPanel, ARMY_TAB_FORMATION);
    addChild(mercenaryPanel);
    associateToTab(mercenaryPanel, ARMY_TAB_MERCENARY);
    return true;
}

bool ArmyWindow::onBeforeSelectTab(int tab) {
    if (tabLocked) return false;
    return BigWindow::onBeforeSelectTab(tab);
}

void ArmyWindow::onEnter() {
    BigWindow::onEnter();
    if (dal::gCharacter->selfInfo.level >= kGuideLevel && !dal::gNovice->checkWeakNovice(kGuide)) {
        // The short delay lets onEnter finish before the guide is created and shown over the
        // window.
        scheduleOnce(&ArmyWindow::novice, 0.05f);
    }
}

void ArmyWindow::novice(float) {
    if (weaknovice::ArmyCharacterchange* guide = weaknovice::ArmyCharacterchange::create()) guide->show(this);
}

}  // namespace ui::army
