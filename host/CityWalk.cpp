/*
 * Runs one step a second from a table, pressing buttons through activate and select calls instead
 * of touches. Each step also logs how the previous one turned out: collectTax shows the queue
 * after the speed-up, researchGold the gold after the tax, startDownload the research time. That,
 * and windows left open from one step to the next, fixes the order of the table. A step that finds
 * its window missing logs it or returns, and the walk carries on; after the last step one more
 * tick closes everything and reports.
 */
#include "CityWalk.h"

#include <iterator>
#include <string>

#include "SceneWalk.h"
#include "dal/AssetsLoader.h"
#include "dal/Building.h"
#include "dal/CDList.h"
#include "dal/Character.h"
#include "engine/CharMapLabel.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TableView.h"
#include "entities/AssetsSectionInfo.h"
#include "entities/CDListInfo.h"
#include "scene/Monitor.h"
#include "scene/main/CityBuilding.h"
#include "scene/main/CityBuildingMenu.h"
#include "scene/main/MainCityLayer.h"
#include "scene/main/MainScene.h"
#include "ui/Button.h"
#include "ui/Scale9Button.h"
#include "ui/TipBox.h"
#include "ui/cdlist/CDListWindow.h"
#include "ui/impose/ImposeWindow.h"
#include "ui/tech/TechItem.h"
#include "ui/tech/TechWindow.h"
#include "ui/tech/UpgradeBox.h"
#include "ui/updateresource/ResourceItem.h"
#include "ui/updateresource/UpdateResourceWindow.h"
#include "ui/upgrade/UpgradeWindow.h"

namespace {

// The cast is unchecked, so the class must be the one registered under that kind. Null passes
// through when no such window is open.
template <class W>
W* opened(ui::WindowsType kind) {
    return static_cast<W*>(scene::Monitor::getInstance()->getWindowByType(kind));
}

// The download window is found among the scene's direct children, not through the Monitor as the
// other windows are.
ui::updateresource::UpdateResourceWindow* downloadWindow() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    for (engine::Node* child : running->getChildren())
        if (auto* window = dynamic_cast<ui::updateresource::UpdateResourceWindow*>(child)) return window;
    return nullptr;
}

// Null while the running scene has no city among its direct children.
scene::main::MainCityLayer* cityLayer() {
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
        if (auto* city = dynamic_cast<scene::MainScene*>(child)) return city->getCityLayer();
    return nullptr;
}

// Looks only at the node's own flag, so a visible button under a hidden parent still reads as
// shown. Null counts as hidden.
const char* shownText(const engine::Node* node) { return node && node->isVisible() ? "shown" : "hidden"; }

// Gives -1 when the queue has no entry, which sets it apart in the log from a queue with 0 seconds
// left. The wide type matches the %lld of the callers.
long long queueSeconds(entities::CDListType kind) {
    const entities::CDListInfo* entry = dal::gCDList->findCDList(kind);
    return entry ? static_cast<long long>(entry->getExpireSec()) : -1;
}

}  // namespace

CityWalk* CityWalk::create() { return engine::createAutoreleased<CityWalk>(); }

// The scene owns the walk from here on, and the first step runs a second later.
void CityWalk::start(const std::string& screenshots, const Done& done) {
    screenshots_ = screenshots;
    done_ = done;
    engine::Director::getInstance()->getRunningScene()->addChild(this);
    schedule(&CityWalk::step, 1.0f);
}

// One call does one step. Calls one to seven run the table with next_ from 0 to 6; the eighth
// finds next_ at 7 and ends the walk.
void CityWalk::step(float) {
    using Step = void (CityWalk::*)();
    static constexpr Step kSteps[] = {&CityWalk::openCooldownList, &CityWalk::upgradeCouncil, &CityWalk::speedUpCouncil,
                                      &CityWalk::collectTax,       &CityWalk::researchGold,   &CityWalk::startDownload,
                                      &CityWalk::pauseDownload};
    // Parallel to kSteps: entry n names the picture of step n, so a new step needs a name at the
    // same place.
    static constexpr const char* kPictures[] = {"cooldowns", "council-upgrade", "council-speed-up", "tax",
                                                "gold-research", "download", "download-paused"};
    // Stops the build when the two tables differ in length, as a missing name would be read past
    // the end.
    static_assert(std::size(kPictures) == std::size(kSteps));
    if (next_ < static_cast<int>(std::size(kSteps))) {
        (this->*kSteps[next_])();
        // Taken in the same call as the step, so it shows the screen right after the presses.
        // Numbers start at 1: the cooldown list is 1, the paused download 7.
        if (!screenshots_.empty()) SceneWalk::saveNumbered(screenshots_, "city", next_ + 1, kPictures[next_]);
        ++next_;
        return;
    }
    // The last step leaves the download window open, so it is closed here before the outcome is
    // reported.
    closeWindows();
    unschedule(&CityWalk::step);
    // Moved to a local first, since leaving the scene can free this walk and the member with it.
    Done done = std::move(done_);  // called once
    removeFromParent();
    if (done) done("city windows walked");
}

void CityWalk::openCooldownList() {
    ui::cdlist::CDListWindow::open();
    auto* list = opened<ui::cdlist::CDListWindow>(ui::WINDOW_CDLIST);
    if (!list) return engine::log("demo: the cooldown list did not open");
    for (int row = 0; row < 4; ++row) {
        const engine::Label* status = list->getRow(row).status;
        engine::log("demo: cooldown row %d: %s", row + 1, status->isVisible() ? status->getText().c_str() : "(empty)");
    }
}

// The council's ring menu, opened by a tap on the building, leads to its upgrade window.
void CityWalk::upgradeCouncil() {
    closeWindows();
    scene::main::MainCityLayer* city = cityLayer();
    // Building type 0 is the council; speedUpCouncil looks up the same type in the data.
    scene::main::CityBuilding* council = city ? city->getBuildingByType(entities::BuildingType(0)) : nullptr;
    if (!council) return engine::log("demo: the city has no council to tap (city %s)", city ? "found" : "missing");
    // The ring menu has to be opened on the council first, because its buttons act for the
    // building it was opened on.
    council->activate(nullptr);
    scene::main::CityBuildingMenu* ring = city->getBuildingMenu();
    engine::log("demo: the council's ring menu: upgrade %s, tax %s, enter %s", shownText(ring->getUpgradeButton()),
                shownText(ring->getImposeButton()), shownText(ring->getEnterButton()));
    ring->getUpgradeButton()->activate(nullptr);
    auto* upgrade = opened<ui::upgrade::UpgradeWindow>(ui::WINDOW_UPGRADE);
    if (!upgrade) return engine::log("demo: the building window did not open");
    engine::log("demo: council tab: %s, gold %u", upgrade->getTab(0).state->getText().c_str(),
                dal::gCharacter->wallet.gold);
    // The window stays open on purpose: speedUpCouncil works on it a second later.
    upgrade->getUpgradeButton()->activate(nullptr);
}

// Relies on the upgrade window from the step before; without it there is nothing to speed up and
// the step ends silently.
void CityWalk::speedUpCouncil() {
    auto* upgrade = opened<ui::upgrade::UpgradeWindow>(ui::WINDOW_UPGRADE);
    if (!upgrade) return;
    const entities::BuildingTpl* council = dal::gBuilding->findBuilding(entities::BuildingType(0));
    engine::log("demo: council at level %u, queue 1 busy for %lld s, every queue busy: %s",
                council ? unsigned{council->level} : 0u, queueSeconds(entities::CDLIST_BUILDING1),
                upgrade->isAllQueuesBusy() ? "yes" : "no");
    // The speed-up asks for confirmation in a message box, which confirmBox then presses.
    upgrade->getSpeedUpButton()->activate(nullptr);
    confirmBox();
}

// The first log belongs to the speed-up, and its values are read now to give that a second to take
// effect.
void CityWalk::collectTax() {
    engine::log("demo: after the speed-up queue 1 has %lld s left, %u diamonds", queueSeconds(entities::CDLIST_BUILDING1),
                dal::gCharacter->wallet.diamonds);
    closeWindows();
    ui::impose::ImposeWindow::open();
    auto* impose = opened<ui::impose::ImposeWindow>(ui::WINDOW_IMPOSE);
    if (!impose) return engine::log("demo: the tax window did not open");
    engine::log("demo: tax %s, collections %s, yield %s", impose->getStateLabel()->getText().c_str(),
                impose->getCountLabel()->getText().c_str(), impose->getYieldLabel()->getText().c_str());
    impose->getImposeButton()->activate(nullptr);
}

void CityWalk::researchGold() {
    engine::log("demo: after the tax gold %u", dal::gCharacter->wallet.gold);
    closeWindows();
    ui::tech::TechWindow::open();
    auto* tech = opened<ui::tech::TechWindow>(ui::WINDOW_TECH);
    if (!tech) return engine::log("demo: the technology window did not open");
    // The gold item's button opens the research box, a window of its own kind, and the research
    // starts from there.
    tech->getGoldItem()->getButton()->activate(nullptr);
    auto* box = opened<ui::tech::UpgradeBox>(ui::WINDOW_TECH_UPGRADE);
    if (!box) return engine::log("demo: the research box did not open");
    engine::log("demo: gold research costs %s crystal of %u", box->getCostLabel()->getText().c_str(),
                dal::gCharacter->wallet.crystal);
    box->getUpgradeButton()->activate(nullptr);
}

void CityWalk::startDownload() {
    engine::log("demo: research running for %lld s", queueSeconds(entities::CDLIST_TECHNOLOGY));
    closeWindows();
    ui::updateresource::UpdateResourceWindow::open();
    ui::updateresource::UpdateResourceWindow* window = downloadWindow();
    if (!window) return engine::log("demo: the download window did not open");
    // Null when the table has no first row on show or the cell is of another class.
    auto* row = dynamic_cast<ui::updateresource::ResourceItem*>(window->getTable()->visibleCellAt(0));
    if (!row) return engine::log("demo: no asset section to download");
    // The row must be selected before the button is pressed; pauseDownload later finds the same
    // row through the selection.
    window->onSelect(row);
    window->onMenuClick(window->getDownloadButton());
    engine::log("demo: download of section %d started", row->getSection()->type);
}

void CityWalk::pauseDownload() {
    ui::updateresource::UpdateResourceWindow* window = downloadWindow();
    const ui::updateresource::ResourceItem* row = window ? window->getSelectedRow() : nullptr;
    // Covers both a closed window and a download that was not started, as then no row is selected.
    if (!row) return;
    const entities::AssetsSectionInfo* section = row->getSection();
    // Stop is pressed only while the section is still loading; a small one may already be done
    // after a second.
    if (section->state.load() == entities::AssetsSectionInfo::STATE_DOWNLOADING)
        window->onMenuClick(window->getStopButton());
    // The values are loaded one after another while the download may go on, so they need not
    // belong to the same instant.
    engine::log("demo: section %d at %u of %u bytes, state %d", section->type, section->bytesDownloaded.load(),
                section->bytesTotal.load(), section->state.load());
}

// Run at the start of most steps so that each begins on a clear screen. Kinds that are not open
// are skipped, and the research box is closed before the technology window it came from.
void CityWalk::closeWindows() {
    for (ui::WindowsType kind : {ui::WINDOW_CDLIST, ui::WINDOW_UPGRADE, ui::WINDOW_IMPOSE, ui::WINDOW_TECH_UPGRADE,
                                 ui::WINDOW_TECH})
        if (ui::BaseWindow* window = opened<ui::BaseWindow>(kind)) window->closeWindow(false);
    if (ui::BaseWindow* window = downloadWindow()) window->closeWindow(false);  // the downloads go on
}

// Presses the first message box that has a confirm button and returns at once, so the child list
// is not walked further after the press may have changed it. Boxes without that button are passed
// over.
void CityWalk::confirmBox() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    for (engine::Node* child : running->getChildren()) {
        auto* box = dynamic_cast<ui::TipBox*>(child);
        if (box && box->getConfirmButton()) return box->getConfirmButton()->activate(nullptr);
    }
}
