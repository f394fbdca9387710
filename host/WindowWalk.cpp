/*
 * Opens the army window and then the skills window in one pass, calling done_ before start
 * returns. Each half finds its window among the running scene's children, logs what the labels
 * show, takes pictures and closes the window. If a window is not found, that half is logged and
 * left out, and the outcome passed to done_ stays the same. The answer to the army upgrade is not
 * waited for: it is logged by onArmies when the update event is raised.
 */
#include "WindowWalk.h"

#include "SceneWalk.h"
#include "dal/Army.h"
#include "dal/Spell.h"
#include "entities/ArmyInfo.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "ui/Button.h"
#include "ui/army/ArmyWindow.h"
#include "ui/army/BarrackPanel.h"
#include "ui/army/FormationPanel.h"
#include "ui/army/MercenaryPanel.h"
#include "ui/army/AvatarItem.h"
#include "ui/army/mercenary/HelpLayer.h"
#include "ui/spell/SpellTabsWindow.h"
#include "ui/spell/SpellWindow.h"

namespace {

// Gives the first direct child of the running scene that has this type, or null if there is no
// scene or no match. Deeper nodes are not searched.
template <class Window>
Window* openedWindow() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->getChildren()) {
        if (auto* window = dynamic_cast<Window*>(child)) return window;
    }
    return nullptr;
}

}  // namespace

void WindowWalk::start(const std::string& screenshots, const Done& done) {
    screenshots_ = screenshots;
    done_ = done;
    walkArmy();
    walkSkills();
    done_("windows walked");
}

void WindowWalk::walkArmy() {
    ui::army::ArmyWindow::open(ui::army::ARMY_TAB_BARRACK);
    auto* window = openedWindow<ui::army::ArmyWindow>();
    if (!window) return engine::log("demo: the army window did not open");
    ui::army::BarrackPanel* barrack = window->barrackPanel;
    engine::log("demo: army window: %zu armies, type %u selected at level %s, upgrade costs %s of %s soul",
                dal::gArmy->armies.size(), static_cast<unsigned>(barrack->selectedType),
                barrack->levelLabel->getText().c_str(), barrack->costLabel->getText().c_str(),
                barrack->soulLabel->getText().c_str());
    // Attached before the press, so that an update raised during the press itself is heard too.
    dal::gArmy->armyUpdateEvent.once(shared::bind_observer(&WindowWalk::onArmies, this, observer_));
    barrack->getUpgradeBtn()->activate(nullptr);
    engine::log("demo: army upgrade pressed");
    picture("barrack");
    window->selectTab(ui::army::ARMY_TAB_FORMATION);
    const ui::army::AvatarItem* placed = window->formationPanel->getPlacedAvatar();
    engine::log("demo: formation shows %s", placed->isVisible() ? "a placed army" : "no army placed");
    picture("formation");
    window->selectTab(ui::army::ARMY_TAB_MERCENARY);
    window->mercenaryPanel->showHelp();
    engine::log("demo: mercenaries: %zu places held, help shown", dal::gArmy->mercenaries.size());
    picture("mercenaries");
    // A touch ends the help; the walk has none.
    if (auto* help = openedWindow<ui::army::mercenary::HelpLayer>()) help->removeFromParent();
    window->closeWindow(false);
}

// Logs every army held, not only the upgraded one, because the event brings no arguments to tell
// which of them changed.
void WindowWalk::onArmies() {
    for (const entities::ArmyInfo& army : dal::gArmy->armies) {
        engine::log("demo: the server answered: army type %u at level %u", static_cast<unsigned>(army.type),
                    static_cast<unsigned>(army.level));
    }
}

void WindowWalk::walkSkills() {
    ui::spell::SpellTabsWindow::open();
    auto* window = openedWindow<ui::spell::SpellTabsWindow>();
    if (!window) return engine::log("demo: the skills window did not open");
    const ui::spell::SpellWindow* skills = window->getSkillsPanel();
    engine::log("demo: skills window: %zu cells, %s points, %zu bar slots", skills->getTreeCells().size(),
                skills->getPointLabel()->getText().c_str(), skills->getBarCells().size());
    picture("skills");
    window->closeWindow(false);
}

// The counter rises only when a folder is given and runs on across both windows: barrack is 1,
// formation 2, mercenaries 3 and skills 4, all under the "army" prefix. If the army window did not
// open, skills is 1.
void WindowWalk::picture(const char* name) {
    if (!screenshots_.empty()) SceneWalk::saveNumbered(screenshots_, "army", ++pictures_, name);
}
