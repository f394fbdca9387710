#pragma once

#include "dal/ReplyTarget.h"

namespace dal {

class ServerListLoader;

// Receives the area-list replies; a reply that arrives after its loader is gone is dropped.
class ServerListLoaderImpl : public ReplyTarget<ServerListLoader> {
public:
    using ReplyTarget::ReplyTarget;
    void onServerListResponse(engine::HttpClient* client, engine::HttpResponse* response);
};

}  // namespace dal
