#pragma once

#include <cstdint>
#include <string>

#include "engine/Array.h"
#include "entities/Enums.h"

namespace tinyxml2 {
class XMLElement;
}

namespace entities {

// One chapter page of "config/chapterDisplayRules.xml": its story buttons and connecting lines.
class ChapterDisplayRuleTpl {
public:
    // A story button of the page.
    class Story : public engine::Object {
    public:
        uint16_t getStoryIdByMode(StoryModeType mode) const;

        uint16_t normalId = 0;
        uint16_t heroId = 0;
        uint16_t hellId = 0;
        std::string image;
        float x = 0;
        float y = 0;
    };

    // A decoration line between buttons.
    class Line : public engine::Object {
    public:
        std::string image;
        float x = 0;
        float y = 0;
    };

    ChapterDisplayRuleTpl();
    ~ChapterDisplayRuleTpl();
    ChapterDisplayRuleTpl(const ChapterDisplayRuleTpl&) = delete;
    ChapterDisplayRuleTpl& operator=(const ChapterDisplayRuleTpl&) = delete;

    void readFromXml(const tinyxml2::XMLElement& chapter);

    uint16_t id = 0;
    std::string name;
    engine::Array* entries;  // Story and Line objects in file order; owned
};

}  // namespace entities
