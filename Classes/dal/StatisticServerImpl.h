#pragma once

#include "dal/StatisticServer.h"
#include "engine/Object.h"
#include "shared/Event.h"

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

namespace dal {

// Receives the hub's gift-code replies and hands the answer to the waiting callbacks.
class StatisticServerImpl : public engine::Object {
public:
    void onStatResponse(engine::HttpClient* client, engine::HttpResponse* response);

    shared::Event<void (StatisticServer::RC_vcode)> vcodeEvent;
};

}  // namespace dal
