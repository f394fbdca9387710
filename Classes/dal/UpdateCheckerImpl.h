#pragma once

#include "engine/Object.h"

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

namespace dal {

class UpdateChecker;

// Receives the update-check reply; a reply that arrives after its checker is gone is dropped.
class UpdateCheckerImpl : public engine::Object {
public:
    explicit UpdateCheckerImpl(UpdateChecker* owner) : owner(owner) {}
    void detach() { owner = nullptr; }
    void onCheckUpdateResponse(engine::HttpClient* client, engine::HttpResponse* response);

private:
    UpdateChecker* owner;
};

}  // namespace dal
