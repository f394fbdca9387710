/*
 * Drives the workshop window through strengthening, inlaying and washing as a table of steps, each
 * of which is either taken or left waiting. A step that needs the server's answer calls
 * expectAnswer and then acts, and the step after it waits for answered_ and for the window. The
 * wash is the exception: its result is recognised by the accept button becoming enabled, and only
 * keeping that result goes through the flag. The steps share the window on the screen, the bag and
 * the two answer flags, so their order in the table matters.
 */
#include "WorkshopWalk.h"

#include <iterator>

#include "SceneWalk.h"
#include "dal/Bag.h"
#include "dal/Workshop.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "entities/ItemInfo.h"
#include "entities/ItemTpl.h"
#include "ui/Button.h"
#include "ui/Scale9Button.h"
#include "ui/Tabs.h"
#include "ui/TipBox.h"
#include "ui/workshop/InlayPanel.h"
#include "ui/workshop/ResetPanel.h"
#include "ui/workshop/StrengthPanel.h"
#include "ui/workshop/WorkshopWindow.h"

namespace {

namespace workshop = ui::workshop;

// The guide account's bag (demo.sh): the helmet, the axe with two open holes (the guide tour fills
// one with an HP gemstone, a ruby fits the other) and washable attributes, the rubies and the HP
// gemstones.
constexpr std::uint64_t kHelmet = 41;
constexpr std::uint64_t kAxe = 46;
// Tried in this order for each piece, so 43 goes in before 47 when both would fit.
constexpr std::uint64_t kGemstones[] = {43, 47};
// Where a gemstone may go: the axe first, then the helmet and the armour.
constexpr std::uint64_t kInlaid[] = {kAxe, kHelmet, 42};
constexpr signed char kNoProductMenu = -1;

workshop::WorkshopWindow* window() { return SceneWalk::shown<workshop::WorkshopWindow>(); }

// Opens the window on the tab when none is shown, or switches the tab of the one already there,
// then looks again at what is really selected. Null means the tab is not up yet, and the calling
// step then reports that it is waiting.
workshop::WorkshopWindow* windowOn(int tab) {
    if (!window()) workshop::WorkshopWindow::open(tab, kNoProductMenu);
    workshop::WorkshopWindow* shown = window();
    if (shown && shown->getCurrentTab() != tab) shown->getTabs()->setSelectTab(static_cast<unsigned>(tab));
    return shown && shown->getCurrentTab() == tab ? shown : nullptr;
}

// The pointer leads into the template's own string, so it is for immediate use in a log line. A
// missing item or template gives "nothing".
const char* nameOf(std::uint64_t uid) {
    const entities::ItemInfo* item = dal::gBag->findItemByItemId(uid);
    return item && item->tpl ? item->tpl->name.c_str() : "nothing";
}

// Does nothing when no tip box is up, so callers can use it after a press without knowing whether
// the press raised one.
void confirmBox() {
    if (auto* box = SceneWalk::shown<ui::TipBox>(); box && box->getConfirmButton()) box->getConfirmButton()->activate(nullptr);
}

}  // namespace

WorkshopWalk* WorkshopWalk::create() { return engine::createAutoreleased<WorkshopWalk>(); }

StepWalk::Beat WorkshopWalk::takeStep(int index) {
    using Step = bool (WorkshopWalk::*)();
    static constexpr Step steps[] = {&WorkshopWalk::strengthen, &WorkshopWalk::afterStrengthening,
                                     &WorkshopWalk::inlay,      &WorkshopWalk::afterInlaying,
                                     &WorkshopWalk::placeForWashing, &WorkshopWalk::wash,
                                     &WorkshopWalk::afterWashing,
                                     &WorkshopWalk::keepWash};
    // Indexes 0 to 7 are steps and 8 is past the end. A step that returns false must do so before
    // it presses a workshop button, or trying it again would send the request twice.
    if (index >= int(std::size(steps))) return Beat::PastTheEnd;
    return (this->*steps[index])() ? Beat::Taken : Beat::Waiting;
}

// Must come before the action that sends the request: it clears the flag left by the previous
// answer, and it is listening before a new one can arrive.
void WorkshopWalk::expectAnswer() {
    answered_ = false;
    dal::gWorkshop->resultEvent.once(shared::bind_observer(&WorkshopWalk::onAnswer, this, observer_));
}

// The opcode is not looked at, so whichever answer comes first ends the wait. The value of
// succeeded_ counts only while answered_ is true.
void WorkshopWalk::onAnswer(std::uint16_t, bool success) {
    answered_ = true;
    succeeded_ = success;
}

bool WorkshopWalk::strengthen() {
    workshop::WorkshopWindow* shown = windowOn(workshop::WORKSHOP_TAB_STRENGTHEN);
    if (!shown) return false;
    workshop::StrengthPanel* panel = shown->getStrengthPanel();
    panel->setItem(kHelmet);
    engine::log("demo: workshop, strengthening \"%s\": cost %s, rate %s", panel->getNameLabel()->getText().c_str(),
                panel->getCostLabel()->getText().c_str(), panel->getRateLabel()->getText().c_str());
    picture("strengthen");
    expectAnswer();
    panel->getStrengthButton()->activate(nullptr);
    confirmBox();
    return true;
}

// A failed strengthening is an answer like any other: it changes the log line and the walk goes
// on.
bool WorkshopWalk::afterStrengthening() {
    if (!answered_ || !window()) return false;
    engine::log("demo: strengthened%s: now \"%s\"", succeeded_ ? "" : " in vain",
                window()->getStrengthPanel()->getNameLabel()->getText().c_str());
    picture("strengthened");
    return true;
}

// Inlays the first pair that passes the check and stops there. The order is the axe with 43, the
// axe with 47, then the helmet with 43, and so on to item 42. A piece or gemstone missing from the
// bag, or a piece that is not equipment, is passed over without a check.
bool WorkshopWalk::inlay() {
    workshop::WorkshopWindow* shown = windowOn(workshop::WORKSHOP_TAB_INLAY);
    if (!shown) return false;
    workshop::InlayPanel* panel = shown->getInlayPanel();
    for (const std::uint64_t piece : kInlaid) {
        const entities::ItemInfo* item = dal::gBag->findItemByItemId(piece);
        const entities::ItemEquipInfo* equip = item ? item->toItemEquipInfo() : nullptr;
        for (const std::uint64_t gem : kGemstones) {
            const entities::ItemInfo* stack = dal::gBag->findItemByItemId(gem);
            if (!equip || !stack) continue;
            if (panel->checkCanInlay(*equip, *stack) < 0) {
                confirmBox();  // the check alerts why the gemstone cannot go in
                continue;
            }
            panel->setItem(piece);
            engine::log("demo: workshop, inlaying \"%s\" in \"%s\"", nameOf(gem), nameOf(piece));
            picture("inlay");
            expectAnswer();
            panel->inlayStone(gem, 0);
            return true;
        }
    }
    // the guide tour may have filled the holes of every kind
    panel->setItem(kAxe);
    engine::log("demo: workshop, no gemstone fits a free hole of \"%s\"", nameOf(kAxe));
    picture("inlay");
    // No request goes out on this path, so the flags are set by hand. Otherwise succeeded_ could
    // still be true from the strengthening, and afterInlaying would log the gemstone as inlaid.
    answered_ = true;
    succeeded_ = false;
    return true;
}

bool WorkshopWalk::afterInlaying() {
    if (!answered_ || !window()) return false;
    engine::log("demo: the gemstone is %s", succeeded_ ? "inlaid" : "not inlaid");
    picture("inlaid");
    return true;
}

// Kept apart from wash, which may be tried several times while its button is disabled and should
// not place the axe anew each time.
bool WorkshopWalk::placeForWashing() {
    workshop::WorkshopWindow* shown = windowOn(workshop::WORKSHOP_TAB_RESET);
    if (!shown) return false;
    shown->getResetPanel()->setItem(kAxe);
    return true;
}

bool WorkshopWalk::wash() {
    workshop::WorkshopWindow* shown = window();
    workshop::ResetPanel* panel = shown ? shown->getResetPanel() : nullptr;
    // the kept result comes from the server first
    if (!panel || !panel->getWashButton()->isEnabled()) return false;
    engine::log("demo: workshop, washing \"%s\" for %s gold", nameOf(kAxe), panel->getGoldLabel()->getText().c_str());
    picture("wash");
    panel->getWashButton()->activate(nullptr);
    confirmBox();
    return true;
}

bool WorkshopWalk::afterWashing() {
    workshop::WorkshopWindow* shown = window();
    if (!shown || !shown->getResetPanel()->getAcceptButton()->isEnabled()) return false;
    engine::log("demo: the wash's result beside the present attributes, keeping it");
    picture("washed");
    // The flag is still true from the inlaying, so without this call keepWash would pass before
    // the server had answered.
    expectAnswer();
    shown->getResetPanel()->getAcceptButton()->activate(nullptr);
    return true;
}

bool WorkshopWalk::keepWash() {
    if (!answered_ || !window()) return false;
    engine::log("demo: the wash's result is kept");
    picture("wash-kept");
    window()->closeWindow(false);
    return true;
}
