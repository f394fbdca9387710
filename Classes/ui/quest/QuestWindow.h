#pragma once

#include "shared/AutoObserver.h"
#include "ui/BigWindow.h"
#include "ui/TipBoxState.h"

namespace ui::quest {

class ContentPanel;
class QuestDailyWindow;
class QuestTitleListPanel;

// The quest log: five tabs of quests by type with the chosen quest's detail, and the daily
// activity ladder on the sixth.
class QuestWindow : public BigWindow {
public:
    static constexpr int kDailyTab = 5;

    static void open();
    static QuestWindow* create();
    bool init() override;
    bool onBeforeSelectTab(int index) override;

    void refreshQuest();
    void refreshTabShow();
    void onClickQuestID(unsigned int questId);
    void onCloseWindowForHandleQuest();
    void confirmOpenVip(TipBoxState state);

    QuestTitleListPanel* getTitleList() const { return titleList; }
    ContentPanel* getContent() const { return content; }
    QuestDailyWindow* getDaily() const { return daily; }

private:
    QuestTitleListPanel* titleList = nullptr;
    ContentPanel* content = nullptr;
    QuestDailyWindow* daily = nullptr;
    shared::AutoObserver observer;
};

}  // namespace ui::quest
