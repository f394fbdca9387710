#pragma once

#include "dal/ReplyTarget.h"

namespace dal {

class UpdateChecker;

// Receives the update-check reply; a reply that arrives after its checker is gone is dropped.
class UpdateCheckerImpl : public ReplyTarget<UpdateChecker> {
public:
    using ReplyTarget::ReplyTarget;
    void onCheckUpdateResponse(engine::HttpClient* client, engine::HttpResponse* response);
};

}  // namespace dal
