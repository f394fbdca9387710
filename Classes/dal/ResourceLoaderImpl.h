#pragma once

#include "engine/Object.h"

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

namespace dal {

class ResourceLoader;

// Receives the template replies; a reply that arrives after its loader is gone is dropped.
class ResourceLoaderImpl : public engine::Object {
public:
    explicit ResourceLoaderImpl(ResourceLoader* owner) : owner(owner) {}
    void detach() { owner = nullptr; }
    void onTemplateResponseCallback(engine::HttpClient* client, engine::HttpResponse* response);

private:
    ResourceLoader* owner;
};

}  // namespace dal
