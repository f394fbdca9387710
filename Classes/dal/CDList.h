#pragma once

#include <cstdint>
#include <vector>

#include "dal/ComponentBase.h"
#include "entities/CDListInfo.h"
#include "entities/Enums.h"
#include "shared/Event.h"

namespace client {
class PacketIn;
}

namespace dal {

// The city's cooldown lists, one entry per kind; sends the requests that end a cooldown at once
// and open the second build queue.
class CDList : public ComponentBase {
public:
    CDList();
    ~CDList() override;
    bool init() override;

    // Ends that cooldown at once (the server takes the diamonds).
    void finish(entities::CDListType type);
    void openBuilding2();

    const entities::CDListInfo* findCDList(entities::CDListType type) const;
    // Free work slots: research, tax (while collections are left) and the build queues whose
    // cooldown is over, plus one while no research entry exists.
    int getCDCount() const;

    // True when the last cooldown reply carried that kind's entry.
    bool lastUpdateNamed(entities::CDListType type) const;

    shared::Event<void()> cdUpdateEvent;

    // In order of first arrival.
    std::vector<entities::CDListInfo> cdLists;

private:
    // The kinds the last reply carried.
    std::vector<entities::CDListType> lastUpdate;

    void handleCDUpdate(client::PacketIn& packet);
    entities::CDListInfo& entryOf(entities::CDListType type);
};

extern CDList* gCDList;

}  // namespace dal
