/*
 * Scripts HTTP replies and waits for requests to finish. Each respondHttp call appends to a shared
 * list and installs a responder that searches it, while waitForHttp steps the test clock so that
 * replies can be delivered.
 */
#include "testing/HttpTesting.h"

#include <chrono>
#include <memory>
#include <thread>

#include "engine/Director.h"
#include "engine/HttpRequest.h"
#include "testing/TestClock.h"

namespace engine::testing {

namespace {

struct Script {
    HttpMatcher matcher;
    HttpClient::ScriptedReply reply;
};

// Shared with the client's responder, which may outlive a clear.
using Scripts = std::vector<Script>;
// Returned by reference so that clearHttpResponders can swap in another list; a responder still
// holding the old one keeps it alive.
std::shared_ptr<Scripts>& scripts() {
    static auto list = std::make_shared<Scripts>();
    return list;
}

std::optional<HttpClient::ScriptedReply> scriptedReply(const Scripts& list, const HttpRequest& request) {
    for (const Script& script : list) {
        if (script.matcher(request)) return script.reply;
    }
    return std::nullopt;
}

}  // namespace

std::vector<HttpClient::LogEntry> httpLog() {
    HttpClient* client = HttpClient::instanceIfExists();
    return client ? client->requestLog() : std::vector<HttpClient::LogEntry>{};
}

bool waitForHttp(double maxSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    auto outstanding = [] {
        HttpClient* client = HttpClient::instanceIfExists();
        return client ? client->outstandingCount() : 0;
    };
    while (outstanding() > 0) {
        // Tested before stepping, so a reply delivered by the last step still counts as success.
        // With maxSeconds 0, a pending request fails at once.
        if (std::chrono::steady_clock::now() >= deadline) return false;
        TestClock::step(Director::getInstance()->getFrameInterval());
        // Gives real transfers real time, as the stepped frames themselves pass without waiting.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void respondHttp(HttpMatcher matcher, int code, const std::string& body) {
    scripts()->push_back({std::move(matcher), {code, body}});
    std::shared_ptr<Scripts> list = scripts();
    // Installed again on each call because the client may have been replaced since the last one.
    HttpClient::getInstance()->setResponder(
        [list](const HttpRequest& request) { return scriptedReply(*list, request); });
}

void respondHttp(const std::string& urlPart, int code, const std::string& body) {
    respondHttp([urlPart](const HttpRequest& request) { return request.getUrl().find(urlPart) != std::string::npos; },
                code, body);
}

void clearHttpResponders() {
    scripts() = std::make_shared<Scripts>();
    if (HttpClient* client = HttpClient::instanceIfExists()) client->setResponder(nullptr);
}

}  // namespace engine::testing
