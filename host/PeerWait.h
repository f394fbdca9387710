#pragma once

#include <chrono>
#include <cstdint>

// Whether the game waits on one of its peers (the game server, the web hub, the asset site).
// While it does, the host paces its frames to real time, so that no time-out fires earlier in
// real time than it would at normal speed; otherwise frames run back to back.
class PeerWait {
public:
    // A request that has had no packet back for this long, in real time, is taken as one that
    // gets no answer (many get none): the game runs fast again.
    static constexpr double kReplySeconds = 2;

    // A walk asked demo.sh to have a game server push something (a dropped connection, a battle,
    // a guide's quest): the game waits as for a reply, up to kPushSeconds.
    static constexpr double kPushSeconds = 10;
    static void expectPush();

    // Asked once a frame.
    bool waiting();

private:
    bool waitingOnGameServer();
    static bool waitingOnHttp();

    using Clock = std::chrono::steady_clock;
    std::uint64_t sent_ = 0;
    std::uint64_t received_ = 0;
    bool awaitingReply_ = false;
    Clock::time_point sentAt_;
    static bool pushExpected_;
    static Clock::time_point pushAskedAt_;
};
