#include "ui/story/StorySweepWindow.h"

#include <string>

#include "entities/StoryTpl.h"

namespace ui::story {

PlainFeatureWindow* StorySweepWindow::open(const entities::StoryTpl& story) {
    return openKind(WINDOW_STORY_SWEEP, "StorySweepWindow::open(" + std::to_string(story.storyId) + ")");
}

}  // namespace ui::story
