#pragma once

#include <string>

#include "engine/Object.h"

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

// A pending Facebook invitation check; its request holds it until the reply.
class CheckInvite : public engine::Object {
public:
    CheckInvite(std::string request, std::string inviter, std::string kind)
        : requestId(std::move(request)), fromId(std::move(inviter)), type(std::move(kind)) {}

    void onResponse(engine::HttpClient* client, engine::HttpResponse* response);

    std::string requestId;
    std::string fromId;
    std::string type;
};
