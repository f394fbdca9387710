#pragma once

// The bench of the game-service tests. A service test derives its fixture from ServiceFixture,
// overrides character() and startState() to choose what the devserver sends at login, and then
// drives the service over loopback:
//   deliver(R"({"message": "bag_update", "items": [...]})");   // replies by name (devserver/replies/)
//   expectGoldenRequests(server, {...});                        // requests against hand-written bytes
//   ui::TipText::shownRecord()                                  // the toasts the service showed
// Each test starts logged in, with the sample tables parsed and the wall clock at Now.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dal/FrontServer.h"
#include "support/GameServerHarness.h"
#include "support/TableSet.h"
#include "testing/EngineFixture.h"

namespace support {

class ServiceFixture : public ::testing::Test {
public:
    // Thursday 2026-01-01 10:00:00 UTC, seen from UTC+8.
    static constexpr std::int64_t Now = 1767261600;
    static constexpr std::int64_t UtcOffset = 8 * 3600;

protected:
    ServiceFixture() = default;
    // With the game server's start options (devserver/gameserver.py).
    explicit ServiceFixture(const std::vector<std::string>& serverArgs) : server(serverArgs) {}
    // The scenes' singletons go too: a test must not depend on what the one before it left.
    ~ServiceFixture() override;

    void SetUp() override;
    void TearDown() override;
    // Builds the session (SetUp's is the first) and logs in; each test then starts logged in.
    void logIn();
    // Ends the session and logs in again on the same account, which the server keeps as it stands
    // (as for a reconnecting player).
    void logInAgain();
    // Called with the new session's services, before its login.
    virtual void beforeLogin() {}

    // Fields of the full character update (a JSON object), e.g. R"({"level": 12})".
    virtual std::string character() const { return "{}"; }
    // The start state pushed after login (a JSON object; each service's START_STATE reads its keys).
    virtual std::string startState() const { return "{}"; }

    // Pushes named messages and returns once the client has handled them, with the requests it sent.
    std::vector<std::string> deliver(const std::string& messages) { return server.deliver(messages); }
    // Frames move the wall clock on; this puts it back at Now.
    static void resetClock();

    engine::testing::EngineFixture engine;
    TableSet tables;
    GameServerHarness server;
    dal::FrontServer* session = nullptr;

private:
    // The login of a new session on the server's account.
    void enter();
};

}  // namespace support
