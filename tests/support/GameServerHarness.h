#pragma once

// The scripted game server. A service test reaches it as ServiceFixture's `server`: deliver() pushes
// named replies and waits until the client handled them; command() scripts answers ({"cmd": "on"}).

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "entities/AreaInfo.h"
#include "support/ChildProcess.h"

namespace support {

// The scripted game server next to a test, with the engine frames that let the session pump.
// Keeps every server line it read, so that waiting for one kind never loses another.
class GameServerHarness {
public:
    // The wall time a wait gives the server and the client on a loaded machine.
    static constexpr double DefaultWaitSeconds = 30;

    explicit GameServerHarness(const std::vector<std::string>& args = {});

    int port() const { return server_.port(); }
    // One script command (a JSON object, line breaks allowed); waits for the server's "OK", with
    // the clocks standing still.
    void command(const std::string& json);
    // Sends named messages (each a JSON object with "message") to the connected client.
    void push(const std::string& messages);
    // Pushes the messages (none: "") and a ping, and pumps the session until the client has echoed
    // the ping: by then it has handled every message. The clocks stand still meanwhile, so the game
    // sees the same run however long the server takes. Answers the requests recorded before the
    // echo and not read yet, oldest first, each the rest of its "RECV " line.
    std::vector<std::string> deliver(const std::string& messages);
    // Runs frames of the pump's interval, each after a little wall time, until done holds.
    bool runUntil(const std::function<bool()>& done, double wallSeconds = DefaultWaitSeconds);
    void runFrames(int frames);
    // Pumps the session with frames of no time until done holds: the game's clocks stand still
    // however long the server takes. False after a generous deadline.
    bool waitOnServer(const std::function<bool()>& done);
    // The rest of the next server line that starts with prefix, running frames meanwhile.
    std::string waitFor(const std::string& prefix, double wallSeconds = DefaultWaitSeconds);
    // Waits for a server line that starts with prefix (and takes it).
    bool sees(const std::string& prefix, double wallSeconds = DefaultWaitSeconds);
    // Whether a line with prefix is among those already read (after running a few frames).
    bool hasSeen(const std::string& prefix);
    // An area whose only front server is this one.
    entities::AreaInfo area(std::uint16_t id = 7) const;

private:
    std::optional<std::string> takeUnread(const std::string& prefix);
    void readServerLine();
    void pumpOnce();

    DevServer server_;
    std::deque<std::string> unread_;
    std::uint32_t pings_ = 0;
};

}  // namespace support
