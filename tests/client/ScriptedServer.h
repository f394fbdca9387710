#pragma once

#include <string>

#include "support/ChildProcess.h"

namespace wiretest {

// The scripted front server with the calls the tests make of it.
class ScriptedServer {
public:
    ScriptedServer() : server_(GAME_SOURCE_DIR "/devserver/gameserver.py", {}) {}

    int port() const { return server_.port(); }
    // Runs one command and waits for the server's answer to it.
    bool command(const std::string& json) {
        return server_.process().writeLine(json) && !server_.process().waitForLine("OK ", 10.0).empty();
    }
    // Starts a command that only answers once the client has taken what it sends.
    bool start(const std::string& json) { return server_.process().writeLine(json); }
    std::string waitFor(const std::string& prefix) { return server_.process().waitForLine(prefix, 10.0); }
    bool sendRaw(const std::string& hex, const std::string& chunks = "\"whole\"") {
        return command(R"({"cmd": "raw", "hex": ")" + hex + R"(", "chunks": )" + chunks + "}");
    }

private:
    support::DevServer server_;
};

}  // namespace wiretest
