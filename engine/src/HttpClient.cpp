/*
 * Sends HTTP requests and hands their replies back through callbacks. send retains the request,
 * records it in outstanding_ and log_, and gives plain data to HttpTransfers, whose worker runs
 * the transfer. No callback runs until deliverCompletedReplies is called; it takes the finished
 * results, matches them to requests by id and gives up the client's references.
 */
#include "engine/HttpClient.h"

#include <cmath>

#include "HttpTransfers.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "engine/Log.h"

namespace engine {

namespace {

HttpClient*& instance() {
    static HttpClient* client = nullptr;
    return client;
}

// Changes whenever a client is made or destroyed, so a delivery can tell that its client is gone.
uint64_t& clientGeneration() {
    static uint64_t generation = 0;
    return generation;
}

// Zero or a negative time gives 0, which libcurl reads as its default connect limit or as no
// transfer limit; 1.5 gives 1500.
long toMilliseconds(float seconds) { return seconds > 0 ? std::lround(seconds * 1000.0) : 0; }

}  // namespace

HttpClient* HttpClient::getInstance() {
    if (instance() == nullptr) instance() = new HttpClient();
    return instance();
}

HttpClient* HttpClient::instanceIfExists() { return instance(); }

void HttpClient::destroyInstance() {
    HttpClient* client = instance();
    instance() = nullptr;
    delete client;
}

HttpClient::HttpClient() : transfers_(std::make_unique<HttpTransfers>()) { ++clientGeneration(); }

HttpClient::~HttpClient() {
    ++clientGeneration();
    // The worker stops first, so nothing completes while the requests are let go.
    transfers_.reset();
    for (auto& [id, entry] : outstanding_) {
        log_[entry.logIndex].state = State::Abandoned;
        entry.request->release();
    }
}

void HttpClient::send(HttpRequest* request) {
    if (request == nullptr || request->getUrl().empty()) {
        log("http: request without a URL not sent");
        return;
    }
    request->retain();
    const uint64_t id = nextId_++;
    outstanding_[id] = {request, log_.size()};
    log_.push_back({request->getUrl(), request->getTag(), request->getConnectTimeout(), State::Sent, 0});
    if (responder_) {
        if (auto reply = responder_(*request)) {
            // A responder's reply is queued like a network result, so the callback still waits for
            // the next delivery and never runs inside send.
            transfers_->complete({id, reply->code, std::vector<char>(reply->body.begin(), reply->body.end()), ""});
            return;
        }
    }
    transfers_->start({id, request->getUrl(), toMilliseconds(request->getConnectTimeout()),
                       toMilliseconds(request->getTransferTimeout())});
}

void HttpClient::deliverCompletedReplies() {
    if (HttpClient* client = instance()) client->deliverCompleted();
}

void HttpClient::deliverCompleted() {
    const uint64_t generation = clientGeneration();
    for (HttpTransfers::Result& result : transfers_->takeCompleted()) {
        // A callback may destroy this client; then the remaining replies are abandoned with it.
        if (clientGeneration() != generation) return;
        auto found = outstanding_.find(result.id);
        if (found == outstanding_.end()) continue;
        HttpRequest* request = found->second.request;
        LogEntry& entry = log_[found->second.logIndex];
        // All bookkeeping ends before the callback. The callback may call send, which can
        // reallocate log_ and invalidate entry, or destroy the client, whose destructor would
        // release a request still listed here a second time. After it, only locals are used.
        outstanding_.erase(found);
        entry.state = State::Delivered;
        entry.code = result.code;
        auto* response = new HttpResponse(request, result.code, std::move(result.body), std::move(result.errorText));
        Object* target = request->getCallbackTarget();
        HttpResponseHandler handler = request->getCallbackHandler();
        if (target && handler) (target->*handler)(this, response);
        request->releaseHeldObjects();
        response->release();
        request->release();
    }
}

}  // namespace engine
