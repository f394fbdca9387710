#pragma once

namespace entities {
struct QuestTpl;
}

namespace ui::quest {

// Opens the window where the quest's condition advances, by its cond_type; most types open
// nothing. The hunter quest starts its fight at once when its assets are ready.
void goToQuest(const entities::QuestTpl& quest);

}  // namespace ui::quest
