#pragma once

#include <string>

#include "dal/ComponentBase.h"
#include "shared/Event.h"

namespace dal {

// The friends and chat service; for now only the server notices the rolling banner shows.
class Friends : public ComponentBase {
public:
    Friends();
    ~Friends() override;
    bool init() override { return true; }

    shared::Event<void(std::string)> noticeEvent;
};

extern Friends* gFriends;

}  // namespace dal
