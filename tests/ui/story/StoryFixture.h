#pragma once

// The campaign windows' bench: the city's window bench with the story sheet at its real sizes, so
// that markers lie inside the chapter pages, and the story service's replies by name.

#include <string>

#include "engine/Sprite.h"
#include "testing/NodeQueries.h"
#include "testing/ResourceHooks.h"
#include "ui/CityWindowFixture.h"

namespace support {

class StoryFixture : public CityWindowFixture {
protected:
    void SetUp() override {
        CityWindowFixture::SetUp();
        engine::testing::registerSheet("ui/story.1.plist", {frame("ui/story/bg.png", 900, 420),
                                                             frame("ui/story/box.png", 60, 60),
                                                             frame("ui/story/box_picked.png", 60, 60),
                                                             frame("stage_icon", 80, 80)});
    }
    void progress(const std::string& stories) {
        deliver(R"({"message": "story_progress", "stories": [)" + stories + "]}");
    }
    void limits(const std::string& rows) { deliver(R"({"message": "story_limits", "limits": [)" + rows + "]}"); }
    void level(int value) { deliver(R"({"message": "level", "level": )" + std::to_string(value) + "}"); }
    static bool shown(const engine::Node* node) { return node && engine::testing::isEffectivelyVisible(node); }
};

}  // namespace support
