#include "ui/guild/story/RangeWindow.h"

#include <string>

namespace ui::guild::story {

PlainFeatureWindow* RangeWindow::open() { return openKind(WINDOW_GUILD_STORY_RANGE, std::string("RangeWindow::open()")); }

}  // namespace ui::guild::story
