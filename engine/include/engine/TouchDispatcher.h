#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/TouchHandler.h"
#include "engine/Types.h"

namespace engine {

class Object;
class Touch;

// What one dispatch did, for tests.
struct DispatchReport {
    struct Offer {
        TouchHandler* handler;
        bool claimed;
        bool swallowed;
    };
    std::vector<Offer> offers;
};

struct HandlerEntryInfo {
    TouchHandler* handler;
    int priority;
    bool swallows;
    uint64_t rank;  // registration number: higher is newer
};

// Targeted handlers by priority: lower first; equal priority, the newest registration first.
// Handlers are retained while registered and during the delivery of an event.
class TouchDispatcher {
public:
    TouchDispatcher() = default;
    ~TouchDispatcher();

    // A handler already registered is not added twice.
    void addTargetedHandler(TouchHandler* handler, int priority, bool swallows);
    // Its claims end with it.
    void removeHandler(TouchHandler* handler);
    // Re-registers at the new priority as the newest registration; during a dispatch it
    // applies after the event.
    void setPriority(TouchHandler* handler, int priority);
    bool isRegistered(const TouchHandler* handler) const;
    int getPriority(const TouchHandler* handler) const;
    void removeAllHandlers();

    DispatchReport touchBegan(int id, const Point& point);
    DispatchReport touchMoved(int id, const Point& point);
    DispatchReport touchEnded(int id, const Point& point);
    DispatchReport touchCancelled(int id, const Point& point);

    // In dispatch order.
    std::vector<HandlerEntryInfo> handlers() const;
    // The live touch of that id, or null.
    Touch* touchById(int id) const;

private:
    enum class Phase { Moved, Ended, Cancelled };
    struct Entry {
        TouchHandler* handler;
        Object* object;
        int priority;
        bool swallows;
        uint64_t rank;
    };
    struct Live {
        Touch* touch;
        std::vector<TouchHandler*> claimers;  // in dispatch order
    };

    std::vector<Entry> ordered() const;
    const Entry* findByRank(uint64_t rank) const;
    Entry* findByHandler(const TouchHandler* handler);
    const Entry* findByHandler(const TouchHandler* handler) const;
    DispatchReport followUp(Phase phase, int id, const Point& point);
    // Keeps the handlers alive until the event's delivery has finished.
    void beginEvent(const std::vector<Entry>& handlers);
    void endEvent();
    static void deliver(TouchHandler* handler, Phase phase, Touch* touch);

    std::vector<Entry> entries_;
    std::map<int, Live> live_;
    uint64_t nextRank_ = 1;
    int depth_ = 0;
    std::vector<std::pair<TouchHandler*, int>> pendingPriorities_;
    std::vector<Object*> held_;
};

}  // namespace engine
