#pragma once

#include "engine/Object.h"

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

namespace dal {

class ServerListLoader;

// Receives the area-list replies; a reply that arrives after its loader is gone is dropped.
class ServerListLoaderImpl : public engine::Object {
public:
    explicit ServerListLoaderImpl(ServerListLoader* owner) : owner(owner) {}
    void detach() { owner = nullptr; }
    void onServerListResponse(engine::HttpClient* client, engine::HttpResponse* response);

private:
    ServerListLoader* owner;
};

}  // namespace dal
