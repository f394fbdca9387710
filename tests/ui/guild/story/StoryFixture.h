#pragma once

#include <string>
#include <vector>

#include "ui/guild/GuildFixture.h"

namespace storytest {

// A member (uid 1001) of guild 7 at level 33, for the guild battle's windows.
class StoryFixture : public guildtest::GuildFixture {
protected:
    void SetUp() override {
        characterJson = R"({"level": 33, "guild_id": 7})";
        guildtest::GuildFixture::SetUp();
    }
    void state(int value, int flag = 0) {
        deliver(R"({"message": "guild_story_state", "state": )" + std::to_string(value) + R"(, "flag": )" +
                std::to_string(flag) + "}");
    }
    // A ranking reply of that kind: rows as JSON objects.
    void ranks(int kind, unsigned stamp, const std::string& rows) {
        deliver(R"({"message": "guild_story_rank", "type": )" + std::to_string(kind) + R"(, "stamp": )" +
                std::to_string(stamp) + R"(, "rows": [)" + rows + "]}");
    }
    // The opcodes of the requests sent since the last call (answers handled).
    std::vector<int> sentOpcodes() {
        std::vector<int> opcodes;
        for (const std::string& line : deliver("")) opcodes.push_back(std::stoi(line.substr(line.find('=') + 1)));
        return opcodes;
    }
    // Each request sent since the last call as "opcode body" (body in upper-case hex).
    std::vector<std::string> sentRequests() {
        std::vector<std::string> requests;
        for (const std::string& line : deliver("")) {
            const std::size_t body = line.find("body=");
            requests.push_back(std::to_string(std::stoi(line.substr(line.find('=') + 1))) + " " +
                               (body == std::string::npos ? "" : line.substr(body + 5)));
        }
        return requests;
    }
};

}  // namespace storytest
