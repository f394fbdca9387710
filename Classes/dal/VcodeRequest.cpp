/*
 * Turns one HTTP reply into a number and hands it to the caller's callback. The constructor counts
 * the request in the shared waiting counter. onResponse reads the answer, settles the count and
 * then calls back, while the destructor settles a request that got no reply.
 */
#include "dal/VcodeRequest.h"

#include <string>
#include <utility>

#include "engine/HttpResponse.h"
#include "engine/Log.h"

namespace dal {

namespace {

// Nine digits reach at most 999999999, which fits even a 32-bit long, so std::stol cannot fail on
// the range.
constexpr size_t kMaxDigits = 9;

bool isDecimal(const std::string& text) {
    if (text.empty() || text.size() > kMaxDigits) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace

VcodeRequest* VcodeRequest::create(const shared::function<void (StatisticServer::RC_vcode)>& callback) {
    VcodeRequest* request = new VcodeRequest(callback);
    request->autorelease();
    return request;
}

VcodeRequest::VcodeRequest(const shared::function<void (StatisticServer::RC_vcode)>& callback)
    : callback(callback) {
    ++waiting;
}

VcodeRequest::~VcodeRequest() { settle(); }

void VcodeRequest::settle() {
    // Both onResponse and the destructor come here; without the flag the unsigned counter would
    // drop twice for one request.
    if (settled) return;
    settled = true;
    --waiting;
}

StatisticServer::RC_vcode VcodeRequest::readAnswer(engine::HttpResponse* response) {
    if (!response || response->getResponseCode() != 200) {
        engine::log("stat use_vcode failed: HTTP %d", response ? int(response->getResponseCode()) : -1);
        return kNoAnswer;
    }
    const std::vector<char>& body = response->getResponseData();
    std::string text(body.begin(), body.end());
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    if (!isDecimal(text)) {
        engine::log("stat use_vcode failed: the answer is no number");
        return kNoAnswer;
    }
    engine::log("stat use_vcode success!");
    return StatisticServer::RC_vcode(std::stol(text));
}

void VcodeRequest::onResponse(engine::HttpClient*, engine::HttpResponse* response) {
    const StatisticServer::RC_vcode answer = readAnswer(response);
    // Settled before the callback runs, so a callback that asks unanswered() no longer finds this
    // request counted.
    settle();
    // Moved out, so a second delivery calls nothing.
    shared::function<void (StatisticServer::RC_vcode)> once = std::move(callback);
    if (once) once(answer);
}

}  // namespace dal
