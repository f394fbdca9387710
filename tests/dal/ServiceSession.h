/*
 * Lets a test push server messages to a connected client and compare the requests it sends with
 * expected bytes. A ping pushed after other messages acts as a barrier: its answer, opcode 9,
 * shows that what came before it has been handled. Both receive and requests rely on this, and
 * expectGolden builds on requests.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ConnectedSession.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "entities/TemplateLoader.h"

// A connected session over the sample tables; messages pushed by name are handled before
// receive returns, and the requests the client sent are read back up to a ping barrier.
class ServiceSession : public ConnectedSession {
protected:
    struct Golden {
        const char* name;
        std::function<void()> call;
        std::uint16_t opcode;
        const char* body;  // hex, upper case
    };

    void SetUp() override {
        // The tables are parsed before the session connects, and TearDown undoes this in reverse,
        // so they outlive the session.
        engine::Files::getInstance()->setSearchPaths({});
        engine::Files::getInstance()->setResourceRoot(GAME_DATA_DIR "/app");
        ASSERT_TRUE(entities::TemplateLoader::getInstance()->parse());
        ConnectedSession::SetUp();
    }
    void TearDown() override {
        ConnectedSession::TearDown();
        entities::TemplateLoader::destroyInstance();
    }

    // The ping joins the same push, so messages must hold at least one JSON object, with commas
    // between several.
    void receive(const std::string& messages) {
        server.push(messages + R"(, {"message": "ping", "value": 77})");
        ASSERT_TRUE(server.sees("RECV opcode=9 "));
    }
    // The requests sent since the last barrier, each "opcode=<n> length=<n> body=<hex>".
    std::vector<std::string> requests() {
        server.push(R"({"message": "ping", "value": 77})");
        std::vector<std::string> sent;
        for (;;) {
            const std::string line = server.waitFor("RECV ");
            // An empty line means that the wait gave up; what was gathered so far is still
            // returned.
            if (line.empty()) {
                ADD_FAILURE() << "no ping barrier";
                return sent;
            }
            // The space after the 9 keeps opcodes such as 90 from matching.
            if (line.rfind("opcode=9 ", 0) == 0) return sent;
            // Drops the fields from magic up to body, leaving the form that request builds.
            sent.push_back(line.substr(0, line.find(" magic=")) + line.substr(line.find(" body=")));
        }
    }
    // The length counts ten bytes besides the body, and two hex digits make one byte: body "0100"
    // gives length 12.
    static std::string request(std::uint16_t opcode, const std::string& body) {
        return "opcode=" + std::to_string(opcode) + " length=" + std::to_string(10 + body.size() / 2) +
               " body=" + body;
    }
    void expectGolden(const std::vector<Golden>& table) {
        for (const Golden& row : table) {
            SCOPED_TRACE(row.name);
            row.call();
            // Reading the requests drains them, so each row sees only its own; an extra request
            // fails the row just as a missing one does.
            EXPECT_EQ(requests(), std::vector<std::string>{request(row.opcode, row.body)});
        }
    }
    static int countLogged(const std::string& line) {
        const auto lines = engine::logcapture::lines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    void setLevel(int level) { receive(R"({"message": "level", "level": )" + std::to_string(level) + "}"); }
};
