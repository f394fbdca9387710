/*
 * Walks the quest log and the bounty hall by calling the windows' own controls. takeStep maps an
 * index to one method from a table, and each method returns false until what it needs is on
 * screen, which is reported as Waiting. Steps depend on the ones before them: the log opened first
 * is reused up to the go, and the hall stays open from openHall until afterRefresh closes it.
 * offerQuality_ carries the quality seen before the refresh to the step that checks it.
 */
#include "QuestWalk.h"

#include <iterator>

#include "SceneWalk.h"
#include "dal/Quest.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TableView.h"
#include "entities/RewardQuestInfo.h"
#include "scene/Monitor.h"
#include "ui/Button.h"
#include "ui/Scale9Button.h"
#include "ui/Tabs.h"
#include "ui/TipBox.h"
#include "ui/quest/ContentPanel.h"
#include "ui/quest/QuestTitleListPanel.h"
#include "ui/quest/QuestWindow.h"
#include "ui/quest/RewardQuestCell.h"
#include "ui/quest/RewardQuestListPanel.h"
#include "ui/quest/RewardQuestWindow.h"

namespace {

namespace quest = ui::quest;

// The offer accepted, and the one whose quality the refresh raises.
constexpr unsigned kAcceptedRow = 0;
constexpr unsigned kOtherRow = 1;

// The cast is unchecked, so W must be the class that belongs to the window kind. A window that is
// not open comes back as null.
template <class W>
W* opened(ui::WindowsType kind) {
    return static_cast<W*>(scene::Monitor::getInstance()->getWindowByType(kind));
}

quest::QuestWindow* questLog() { return opened<quest::QuestWindow>(ui::WINDOW_QUEST); }
quest::RewardQuestWindow* hall() { return opened<quest::RewardQuestWindow>(ui::WINDOW_REWARD_QUEST); }

// Only cells on screen can be found, so a null row means the list is not filled yet or the row is
// out of view.
quest::RewardQuestCell* offerRow(quest::RewardQuestWindow* window, unsigned row) {
    return static_cast<quest::RewardQuestCell*>(window->getOffers()->getTableView()->visibleCellAt(row));
}

bool shows(const engine::Node* node) { return node && node->isVisible(); }

// A row beyond the list reads as quality 0, so callers need no check of their own.
std::uint32_t qualityOf(unsigned row) {
    const auto& offers = dal::gQuest->rewardQuests;
    return row < offers.size() ? offers[row]->quality : 0;
}

void logDetail(const char* what, const quest::ContentPanel* detail) {
    engine::log("demo: %s: quest %u \"%s\", go %s", what, static_cast<unsigned>(detail->getQuestId()),
                detail->getTitle()->getText().c_str(), shows(detail->getGoButton()) ? "shown" : "hidden");
}

}  // namespace

QuestWalk* QuestWalk::create() { return engine::createAutoreleased<QuestWalk>(); }

StepWalk::Beat QuestWalk::takeStep(int index) {
    using Step = bool (QuestWalk::*)();
    // The table's order is the walk's order; a new step goes in at its place here.
    static constexpr Step steps[] = {&QuestWalk::openLog,  &QuestWalk::showDetail,  &QuestWalk::showDailyTab,
                                     &QuestWalk::goToQuest, &QuestWalk::afterGo,     &QuestWalk::openHall,
                                     &QuestWalk::acceptOffer, &QuestWalk::afterAccepting, &QuestWalk::afterRefresh};
    if (index >= int(std::size(steps))) return Beat::PastTheEnd;
    return (this->*steps[index])() ? Beat::Taken : Beat::Waiting;
}

bool QuestWalk::openLog() {
    // An open log is reused, so calling the step again does not open a second one.
    if (!questLog()) quest::QuestWindow::open();
    quest::QuestWindow* log = questLog();
    if (!log) return false;
    logDetail("quest log, first tab", log->getContent());
    picture("quest-log");
    return true;
}

bool QuestWalk::showDetail() {
    quest::QuestWindow* log = questLog();
    if (!log) return false;
    quest::QuestTitleListPanel* list = log->getTitleList();
    // Row 1 is the second quest. With a single quest in the list nothing is clicked, and the first
    // one's detail is logged again.
    if (engine::TableCell* second = list->getTableView()->visibleCellAt(1)) list->onClick(second);
    logDetail("quest log, another quest's detail", log->getContent());
    picture("quest-detail");
    return true;
}

bool QuestWalk::showDailyTab() {
    quest::QuestWindow* log = questLog();
    if (!log) return false;
    log->getTabs()->setSelectTab(quest::QuestWindow::kDailyTab);
    engine::log("demo: quest log, the daily activity tab");
    picture("quest-daily");
    // The first tab is put back because the next step works on the quest list again.
    log->getTabs()->setSelectTab(0);
    return true;
}

bool QuestWalk::goToQuest() {
    quest::QuestWindow* log = questLog();
    if (!log) return false;
    quest::QuestTitleListPanel* list = log->getTitleList();
    if (engine::TableCell* first = list->getTableView()->visibleCellAt(0)) list->onClick(first);
    quest::ContentPanel* detail = log->getContent();
    logDetail("quest log, going to", detail);
    // A quest without a usable go button still counts as walked: the log is closed here, since no
    // go will close it.
    if (!shows(detail->getGoButton()) || !detail->getGoButton()->isEnabled()) {
        log->closeWindow(false);
        return true;
    }
    detail->getGoButton()->activate(nullptr);
    return true;
}

// The go closes the log and opens the quest's window (the council's building window).
bool QuestWalk::afterGo() {
    ui::BaseWindow* target = opened<ui::BaseWindow>(ui::WINDOW_UPGRADE);
    // The building window gets two seconds to appear. After that the step goes on without it and
    // logs "not open", so a quest with no go does not stall the walk.
    if (!target && waited() < 2) return false;
    engine::log("demo: the quest's go: the log %s, the building window %s", questLog() ? "open" : "closed",
                target ? "open" : "not open");
    picture("quest-go");
    if (target) target->closeWindow(false);
    return true;
}

bool QuestWalk::openHall() {
    if (!hall()) quest::RewardQuestWindow::open();
    quest::RewardQuestWindow* window = hall();
    // Waiting for the second row ensures that both the offer to accept and the one to compare are
    // there.
    if (!window || !offerRow(window, kOtherRow)) return false;  // the list comes from the server
    engine::log("demo: bounty hall: %zu offers, accepts %s", dal::gQuest->rewardQuests.size(),
                window->getAcceptsLabel()->getText().c_str());
    picture("bounty-hall");
    return true;
}

bool QuestWalk::acceptOffer() {
    quest::RewardQuestWindow* window = hall();
    quest::RewardQuestCell* offer = window ? offerRow(window, kAcceptedRow) : nullptr;
    // The step waits for a visible accept button, so nothing is logged or pressed before the offer
    // can be taken.
    if (!offer || !shows(offer->getAcceptButton())) return false;
    engine::log("demo: accepting the bounty \"%s\"", offer->getNameLabel()->getText().c_str());
    offer->getAcceptButton()->activate(nullptr);
    return true;
}

bool QuestWalk::afterAccepting() {
    quest::RewardQuestWindow* window = hall();
    quest::RewardQuestCell* offer = window ? offerRow(window, kAcceptedRow) : nullptr;
    // The quick-finish button takes over as the sign that the server has accepted the bounty.
    if (!offer || !shows(offer->getQuickButton())) return false;
    engine::log("demo: the bounty is under way: quick finish and drop shown");
    picture("bounty-accepted");
    // The quality must be read before the refresh is pressed, or there would be nothing to compare
    // with.
    offerQuality_ = qualityOf(kOtherRow);
    if (shows(window->getFreeButton())) {
        window->getFreeButton()->activate(nullptr);
    } else {
        window->getPaidButton()->activate(nullptr);
        // The paid refresh may ask first, so a tip box with a confirm button is confirmed right
        // away.
        if (auto* box = SceneWalk::shown<ui::TipBox>(); box && box->getConfirmButton()) box->getConfirmButton()->activate(nullptr);
    }
    return true;
}

bool QuestWalk::afterRefresh() {
    quest::RewardQuestWindow* window = hall();
    // A change in quality is the sign that the refresh was answered: with 2 noted before, the step
    // waits while the row still reads 2 and goes on when it reads 3.
    if (!window || qualityOf(kOtherRow) == offerQuality_) return false;
    engine::log("demo: refreshed: the other offer's quality %u, was %u", static_cast<unsigned>(qualityOf(kOtherRow)),
                static_cast<unsigned>(offerQuality_));
    picture("bounty-refreshed");
    window->closeWindow(false);
    return true;
}
