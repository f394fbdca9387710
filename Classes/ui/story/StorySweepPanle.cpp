#include "ui/story/StorySweepPanle.h"

#include <string>

#include "entities/StoryTpl.h"

namespace ui::story {

PlainFeatureWindow* StorySweepPanle::open(const entities::StoryTpl& story) {
    return openKind(WINDOW_NONE, "StorySweepPanle::open(" + std::to_string(story.storyId) + ")");
}

}  // namespace ui::story
