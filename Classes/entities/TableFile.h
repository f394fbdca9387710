#pragma once

namespace tinyxml2 {
class XMLDocument;
}

namespace entities {

// Loads one XML table through the engine's file lookup. False (with nothing logged) when the
// file is missing, malformed or has no root element.
class TableFile {
public:
    // A "tpl/" table: looked up by full path (downloaded copies first), then loaded from there.
    static bool loadTpl(tinyxml2::XMLDocument& doc, const char* name);
    // A "config/" table: read whole through the engine, then parsed from memory.
    static bool loadConfig(tinyxml2::XMLDocument& doc, const char* name, const char* mode);
};

}  // namespace entities
