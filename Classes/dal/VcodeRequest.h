#pragma once

#include "dal/StatisticServer.h"
#include "engine/Object.h"

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

namespace dal {

// One gift-code request: the callback target of its own GET, so each answer calls its own
// callback once and a failed request leaves nothing waiting for the next one.
class VcodeRequest : public engine::Object {
public:
    // The answer given for a failed request or a body that is no number.
    static constexpr StatisticServer::RC_vcode kNoAnswer = -1;

    static VcodeRequest* create(const shared::function<void (StatisticServer::RC_vcode)>& callback);
    explicit VcodeRequest(const shared::function<void (StatisticServer::RC_vcode)>& callback);
    ~VcodeRequest() override;

    // Requests sent and not yet answered (nor dropped by the HTTP client).
    static unsigned unanswered() { return waiting; }

    void onResponse(engine::HttpClient* client, engine::HttpResponse* response);

    // The hub's number for a 200 whose body is a decimal number, else kNoAnswer.
    static StatisticServer::RC_vcode readAnswer(engine::HttpResponse* response);

private:
    void settle();

    static inline unsigned waiting = 0;
    shared::function<void (StatisticServer::RC_vcode)> callback;
    bool settled = false;
};

}  // namespace dal
