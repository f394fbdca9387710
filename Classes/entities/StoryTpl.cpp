#include "entities/StoryTpl.h"

#include "engine/Log.h"

namespace entities {

// The name is joined to the script folder, so it must not climb out of it or replace it.
bool StoryTpl::isPlainScriptName(const std::string& name) {
    return !name.empty() && name.front() != '/' && name.find('\\') == std::string::npos &&
           name.find(':') == std::string::npos && name.find("..") == std::string::npos;
}

void StoryTpl::setScript(const std::string& name) {
    script.clear();
    if (name.empty()) {
        return;
    }
    if (!isPlainScriptName(name)) {
        engine::log("refused story script name=%s when story id=%u", name.c_str(), static_cast<unsigned>(storyId));
        return;
    }
    script = name;
}

}  // namespace entities
