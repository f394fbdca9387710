#pragma once

#include <cstdint>
#include <vector>

#include "ui/BigWindow.h"

namespace ui::story {

class ChapterPage;

// The campaign's entry: a chapter page for each of the three modes and the activities tab; opened
// on a story id, it lands on that stage's window.
class StoryWindow : public BigWindow {
public:
    static constexpr float kLandingDelay = 0.05f;

    static StoryWindow* open(std::uint16_t storyId);
    static StoryWindow* create(std::uint16_t storyId);

    using BigWindow::init;
    virtual bool initWithStoryId(std::uint16_t storyId);
    void onEnter() override;
    // For the story-fight lesson: the first normal stage's marker, or null.
    engine::Node* getFirstNormalStory();

    ChapterPage* getPage(unsigned index) const;

private:
    void landOnStory(float dt);

    std::uint16_t storyId = 0;
    ChapterPage* normalPage = nullptr;
    std::vector<ChapterPage*> pages;
};

}  // namespace ui::story
