/*
 * Builds the account JSON for the sample first session by nesting the character and the start
 * state read from disk.
 */
#include "support/FirstSession.h"

#include <fstream>
#include <sstream>

namespace support {

std::string firstSessionStart() {
    std::ifstream file(GAME_SOURCE_DIR "/devserver/first_session.json");
    std::ostringstream text;
    // A missing file gives empty text.
    text << file.rdbuf();
    return text.str();
}

std::string firstSessionCharacter() { return R"({"uid": 1001, "nickname": "Demo", "level": 12})"; }

std::string firstSessionAccount() {
    return R"({"result": 0, "character": )" + firstSessionCharacter() + R"(, "start": )" + firstSessionStart() + "}";
}

}  // namespace support
