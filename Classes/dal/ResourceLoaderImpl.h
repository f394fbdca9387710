#pragma once

#include "dal/ReplyTarget.h"

namespace dal {

class ResourceLoader;

// Receives the template replies; a reply that arrives after its loader is gone is dropped.
class ResourceLoaderImpl : public ReplyTarget<ResourceLoader> {
public:
    using ReplyTarget::ReplyTarget;
    void onTemplateResponseCallback(engine::HttpClient* client, engine::HttpResponse* response);
};

}  // namespace dal
