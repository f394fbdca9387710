#include "ui/quest/RewardQuestWindow.h"

#include <string>

namespace ui::quest {

PlainFeatureWindow* RewardQuestWindow::open() {
    return openKind(WINDOW_REWARD_QUEST, std::string("RewardQuestWindow::open()"));
}

}  // namespace ui::quest
