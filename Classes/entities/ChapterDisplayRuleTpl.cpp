/*
 * Builds a chapter page from XML and maps a story button and mode to a story id. Each recognised
 * child becomes a reference-counted object whose ownership passes from readEntry to the entries
 * array.
 */
#include "entities/ChapterDisplayRuleTpl.h"

#include <cstring>

#include "entities/XmlRead.h"

namespace entities {

namespace {

using tinyxml2::XMLElement;

// Reads the position and image shared by both entry kinds. The caller receives the reference made
// by new and must release it.
template <typename T>
T* newEntry(const XMLElement& e) {
    T* entry = new T();
    entry->x = xml::f32(e, "x");
    entry->y = xml::f32(e, "y");
    entry->image = xml::text(e, "image");
    return entry;
}

engine::Object* readEntry(const XMLElement& e) {
    if (std::strcmp(e.Name(), "story") == 0) {
        auto* story = newEntry<ChapterDisplayRuleTpl::Story>(e);
        story->normalId = xml::u16(e, "normal");
        story->heroId = xml::u16(e, "hero");
        story->hellId = xml::u16(e, "hell");
        return story;
    }
    if (std::strcmp(e.Name(), "line") == 0) {
        return newEntry<ChapterDisplayRuleTpl::Line>(e);
    }
    // Other tags give null, which readFromXml skips.
    return nullptr;
}

}  // namespace

uint16_t ChapterDisplayRuleTpl::Story::getStoryIdByMode(StoryModeType mode) const {
    switch (mode) {
    case STORY_MODE_NORMAL:
        return normalId;
    case STORY_MODE_HERO:
        return heroId;
    case STORY_MODE_HELL:
        return hellId;
    // Here 0 means that the mode is none of the three.
    default:
        return 0;
    }
}

// Owned outright rather than autoreleased: the store is built outside any frame.
ChapterDisplayRuleTpl::ChapterDisplayRuleTpl() : entries(new engine::Array()) {}

// Gives up the constructor's reference; copying is deleted, so no second page releases the same
// array.
ChapterDisplayRuleTpl::~ChapterDisplayRuleTpl() { entries->release(); }

void ChapterDisplayRuleTpl::readFromXml(const XMLElement& chapter) {
    id = xml::u16(chapter, "id");
    name = xml::text(chapter, "name");
    // No tag name is passed, because stories and lines share one array and readEntry tells them
    // apart.
    xml::eachChild(chapter, nullptr, [&](const XMLElement& e) {
        if (engine::Object* entry = readEntry(e)) {
            entries->add(entry);
            entry->release();  // the array holds it now
        }
    });
}

}  // namespace entities
