#include "entities/XmlRead.h"

#include <cstdlib>

#include "engine/Log.h"

namespace entities::xml {

std::string text(const tinyxml2::XMLElement& e, const char* name) {
    const char* value = e.Attribute(name);
    if (value == nullptr) {
        engine::log("missing attribute %s in <%s> at line %d", name, e.Name(), e.GetLineNum());
        return {};
    }
    return value;
}

std::string optionalText(const tinyxml2::XMLElement& e, const char* name) {
    const char* value = e.Attribute(name);
    return value == nullptr ? std::string() : std::string(value);
}

bool unsignedText(const tinyxml2::XMLElement& e, uint32_t& value) {
    return e.QueryUnsignedText(&value) == tinyxml2::XML_SUCCESS;
}

std::vector<int32_t> intList(const std::string& text) {
    std::vector<int32_t> values;
    const char* cursor = text.c_str();
    while (*cursor != '\0') {
        char* end = nullptr;
        const long value = std::strtol(cursor, &end, 10);
        if (end == cursor) {
            ++cursor;  // not a number here: skip one character (a separator or junk)
            continue;
        }
        values.push_back(static_cast<int32_t>(value));
        cursor = end;
    }
    return values;
}

}  // namespace entities::xml
