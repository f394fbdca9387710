#include "ui/quest/QuestWindow.h"

#include <string>

namespace ui::quest {

PlainFeatureWindow* QuestWindow::open() {
    return openKind(WINDOW_QUEST, std::string("QuestWindow::open()"));
}

}  // namespace ui::quest
