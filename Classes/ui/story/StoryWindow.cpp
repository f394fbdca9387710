#include "ui/story/StoryWindow.h"

#include <string>

namespace ui::story {

PlainFeatureWindow* StoryWindow::open(std::uint16_t storyId) {
    return openKind(WINDOW_STORY, "StoryWindow::open(" + std::to_string(storyId) + ")");
}

}  // namespace ui::story
