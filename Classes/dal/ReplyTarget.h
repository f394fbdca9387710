#pragma once

#include "engine/Object.h"

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

namespace dal {

// The engine object an HTTP request calls back on behalf of a service. The service detaches it
// when it dies, so a reply that arrives after the service is gone is dropped.
template <class Owner>
class ReplyTarget : public engine::Object {
public:
    explicit ReplyTarget(Owner* owner) : owner(owner) {}
    void detach() { owner = nullptr; }

protected:
    // False when the owner is gone.
    bool forward(engine::HttpResponse* response) {
        if (owner) owner->onReply(response);
        return owner != nullptr;
    }

private:
    Owner* owner;
};

}  // namespace dal
