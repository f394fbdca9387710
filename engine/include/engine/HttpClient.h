#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class HttpRequest;
class HttpTransfers;

// Asynchronous GET client: transfers run on one worker thread, replies are delivered on the main
// thread at the end of a frame's scheduler pass, in completion order.
class HttpClient {
public:
    static HttpClient* getInstance();
    static HttpClient* instanceIfExists();
    // Abandons outstanding requests without callbacks and releases what they hold.
    static void destroyInstance();

    // Retains the request until its reply is delivered.
    void send(HttpRequest* request);

    // Delivers every reply completed by now; does nothing when no client exists.
    static void deliverCompletedReplies();

    // Sent and not yet delivered.
    size_t outstandingCount() const { return outstanding_.size(); }

    enum class State { Sent, Delivered, Abandoned };
    struct LogEntry {
        std::string url;
        std::string tag;
        float connectTimeout = 0;
        State state = State::Sent;
        int code = 0;
    };
    // Every request sent during the life of this client, in sending order.
    const std::vector<LogEntry>& requestLog() const { return log_; }

    // A scripted reply that stands in for the network.
    struct ScriptedReply {
        int code = 0;
        std::string body;
    };
    using Responder = std::function<std::optional<ScriptedReply>(const HttpRequest&)>;
    // A request the responder answers is not sent; its reply comes at the next delivery.
    void setResponder(Responder responder) { responder_ = std::move(responder); }

    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

private:
    HttpClient();
    struct Outstanding {
        HttpRequest* request;
        size_t logIndex;
    };
    void deliverCompleted();

    std::unique_ptr<HttpTransfers> transfers_;
    std::map<uint64_t, Outstanding> outstanding_;
    uint64_t nextId_ = 1;
    std::vector<LogEntry> log_;
    Responder responder_;
};

}  // namespace engine
