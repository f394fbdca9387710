/*
 * Turns a bulletin's markup into styled segments while it is constructed. Each child element of
 * the root gives one segment, read through two helpers that replace missing parts with defaults.
 */
#include "entities/BulletinInfo.h"

#include <tinyxml2.h>

#include "engine/Log.h"

namespace entities {

namespace {

using tinyxml2::XMLElement;

int32_t childNumber(const XMLElement& segment, const char* name) {
    int value = 0;
    if (const XMLElement* child = segment.FirstChildElement(name)) {
        // A failed read leaves value untouched, so text that is no number gives 0.
        child->QueryIntText(&value);
    }
    return value;
}

std::string childText(const XMLElement& segment, const char* name) {
    const XMLElement* child = segment.FirstChildElement(name);
    // GetText returns null for an empty element, and a std::string must not be built from null.
    const char* text = child == nullptr ? nullptr : child->GetText();
    return text == nullptr ? std::string() : std::string(text);
}

}  // namespace

BulletinInfo::BulletinInfo(BulletinType type, std::string first, std::string bodyMarkup, std::string third)
    : bulletinType(type), firstText(std::move(first)), body(std::move(bodyMarkup)), thirdText(std::move(third)) {
    // Parses the member, since bodyMarkup has been moved from by now.
    parseSegments(body);
}

void BulletinInfo::parseSegments(const std::string& markup) {
    tinyxml2::XMLDocument doc;
    if (doc.Parse(markup.data(), markup.size()) != tinyxml2::XML_SUCCESS || doc.RootElement() == nullptr) {
        engine::log("parse BulletinSegment fail");
        // On failure body keeps the raw markup and no segment is added.
        return;
    }
    for (const XMLElement* e = doc.RootElement()->FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
        segments.push_back({childNumber(*e, "size"), childNumber(*e, "color_r"), childNumber(*e, "color_g"),
                            childNumber(*e, "color_b"), childText(*e, "content")});
    }
}

}  // namespace entities
