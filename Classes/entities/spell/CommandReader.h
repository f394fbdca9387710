#pragma once

#include "entities/spell/CommandTpl.h"

namespace tinyxml2 {
class XMLElement;
}

namespace entities::spell {

// Builds the command tree of "config/spellCommandSet.xml" from XML elements.
class CommandReader {
public:
    // Appends a command for each child element of `parent`; unknown names are logged and skipped.
    static void readList(const tinyxml2::XMLElement& parent, CommandList& commands);
};

}  // namespace entities::spell
