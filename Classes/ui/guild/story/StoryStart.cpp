#include "ui/guild/story/StoryStart.h"

#include <string>

namespace ui::guild::story {

PlainFeatureWindow* StoryStart::open() { return openKind(WINDOW_NONE, std::string("StoryStart::open()")); }

}  // namespace ui::guild::story
