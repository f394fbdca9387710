/*
 * Joins a tabbed window to three panels: the quest titles, the chosen quest's detail and the daily
 * view. Choosing a title passes its quest id through onClickQuestID to the detail panel. Switching
 * tabs swaps the title and detail pair for the daily view or back. A quest update event recomputes
 * which tabs are visible and reloads the list, and the detail and daily panels can close the
 * window through a shared callback.
 */
#include "ui/quest/QuestWindow.h"

#include <array>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Quest.h"
#include "engine/Sprite.h"
#include "entities/QuestInfo.h"
#include "entities/QuestTpl.h"
#include "ui/OpenWindow.h"
#include "ui/SpriteLoad.h"
#include "ui/quest/ContentPanel.h"
#include "ui/quest/QuestDailyWindow.h"
#include "ui/quest/QuestTitleListPanel.h"
#include "ui/vip/VipWindow.h"

namespace ui::quest {

namespace {

// The quest type whose presence shows tabs 1 to 4.
constexpr std::array<entities::QuestType, 4> kListTabTypes{entities::QUEST_DAILY, entities::QUEST_ACTIVITY,
                                                           entities::QUEST_BOUNTY, entities::QUEST_VIP};

bool anyQuestOf(entities::QuestType type) { return !dal::gQuest->fetchQuestByType(type).empty(); }

}  // namespace

void QuestWindow::open() {
    openWindow<QuestWindow>();
}

QuestWindow* QuestWindow::create() { return engine::createAutoreleased<QuestWindow>(); }

bool QuestWindow::init() {
    windowsType = WINDOW_QUEST;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_QUEST);
    // The sprite frames of both modules are loaded before this call and the sprites below, which
    // draw on quest images.
    if (!initWithTitle("ui/quest/title.png", GameUtils::getLocalizedString("quest.tabs"), 0, nullptr)) return false;
    engine::Sprite* left = fixedSprite("ui/quest/left.png");
    left->setPosition(-332, -60);
    addChild(left);
    engine::Sprite* frame = fixedSprite("ui/quest/content.png");
    frame->setPosition(115, -60);
    addChild(frame);
    titleList = QuestTitleListPanel::create();
    titleList->setSelectQuestHander(shared::bind(&QuestWindow::onClickQuestID, this));
    addChild(titleList);
    content = ContentPanel::create();
    content->setDoQuestHandle(shared::bind(&QuestWindow::onCloseWindowForHandleQuest, this));
    addChild(content);
    daily = QuestDailyWindow::create(shared::bind(&QuestWindow::onCloseWindowForHandleQuest, this));
    daily->setVisible(false);
    addChild(daily);
    // This refresh chooses the first quest and so calls onClickQuestID at once. The handler and
    // the content panel must exist by now, or the first quest would not be shown.
    titleList->refreshListForQuestNo(getSelectedTab());
    refreshTabShow();
    // Attached last, once the panels that refreshQuest uses have been created.
    dal::gQuest->questUpdateEvent.attach(shared::bind_observer(&QuestWindow::refreshQuest, this, observer));
    return true;
}

// The detail is cleared before the list is refreshed, because the refresh chooses the first quest
// and fills the detail again. In the reverse order that quest would be wiped, and with no quests
// left the detail stays cleared.
void QuestWindow::refreshQuest() {
    refreshTabShow();
    content->setQuestContent(0);
    titleList->refreshListForQuestNo(getSelectedTab());
}

// Entry i governs tab i + 1, so tab 3 is shown only while a QUEST_BOUNTY quest exists. The order
// must match the first four types in the title list panel, or a tab would appear for one type and
// list another. Tab 0 is not touched here.
void QuestWindow::refreshTabShow() {
    for (std::size_t i = 0; i < kListTabTypes.size(); ++i) setTabVisible(static_cast<unsigned>(i + 1), anyQuestOf(kListTabTypes[i]));
    setTabVisible(kDailyTab, !anyQuestOf(entities::QUEST_DAILY_ACTIVE));
}

void QuestWindow::onClickQuestID(unsigned int questId) {
    if (content) content->setQuestContent(questId);
}

void QuestWindow::onCloseWindowForHandleQuest() { closeWindow(false); }

void QuestWindow::confirmOpenVip(TipBoxState state) {
    if (state == TIPBOX_STATE_CONFIRM) vip::VipWindow::open();
}

// Selecting the current tab again is refused with false, so nothing is reloaded. Otherwise the
// panels are switched first and the base class gives the answer.
bool QuestWindow::onBeforeSelectTab(int index) {
    if (index == getSelectedTab()) return false;
    if (index == kDailyTab) {
        daily->setVisible(true);
        content->setVisible(false);
        titleList->setVisible(false);
        return BigWindow::onBeforeSelectTab(index);
    }
    // Cleared and given its new type before the list refresh, since that refresh puts the first
    // quest of the new tab into the detail.
    content->setQuestContent(0);
    content->setQuestType(static_cast<std::uint8_t>(index));
    titleList->refreshListForQuestNo(index);
    content->setVisible(true);
    titleList->setVisible(true);
    daily->setVisible(false);
    return BigWindow::onBeforeSelectTab(index);
}

}  // namespace ui::quest
