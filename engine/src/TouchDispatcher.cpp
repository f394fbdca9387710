/*
 * Passes touches to registered handlers in priority order. A new touch is offered down a sorted
 * snapshot until a handler claims and swallows it, and its later moves, end or cancel go to the
 * claimers alone. Handlers may register, leave or change priority while an event runs: the loops
 * work on copies, check before each call that the handler still takes part, and hold references to
 * the handlers until the outermost event ends. A rank identifies one registration, so a handler
 * that leaves and returns counts as new.
 */
#include "engine/TouchDispatcher.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Touch.h"

namespace engine {

TouchDispatcher::~TouchDispatcher() {
    removeAllHandlers();
    // A touch still down holds the creation reference from touchBegan.
    for (auto& [id, live] : live_) live.touch->release();
}

void TouchDispatcher::addTargetedHandler(TouchHandler* handler, int priority, bool swallows) {
    if (!handler) return;
    if (findByHandler(handler)) {
        engine::log("touch handler already registered");
        return;
    }
    // Handlers are kept alive through Object's reference count, so one that is not an Object is
    // refused.
    auto* object = dynamic_cast<Object*>(handler);
    if (!object) {
        engine::log("touch handler is not an engine object");
        return;
    }
    object->retain();
    entries_.push_back({handler, object, priority, swallows, nextRank_++});
}

void TouchDispatcher::removeHandler(TouchHandler* handler) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.handler == handler; });
    if (it == entries_.end()) return;
    // Copied out because erasing the entry destroys it. The release comes last, as it may destroy
    // the handler.
    Object* object = it->object;
    entries_.erase(it);
    // Forgets the handler's claims too, so later phases of a touch that is still down do not reach
    // it.
    for (auto& [id, live] : live_) std::erase(live.claimers, handler);
    std::erase_if(pendingPriorities_, [&](const auto& p) { return p.first == handler; });
    object->release();
}

void TouchDispatcher::setPriority(TouchHandler* handler, int priority) {
    if (depth_ > 0) {
        // Put off until the event ends: a change gives the entry a new rank, and a running
        // touchBegan would take the handler for removed.
        pendingPriorities_.emplace_back(handler, priority);
        return;
    }
    Entry* entry = findByHandler(handler);
    if (!entry) return;
    entry->priority = priority;
    // The new rank places the handler ahead of others with the same priority.
    entry->rank = nextRank_++;
}

bool TouchDispatcher::isRegistered(const TouchHandler* handler) const { return findByHandler(handler) != nullptr; }

int TouchDispatcher::getPriority(const TouchHandler* handler) const {
    const Entry* entry = findByHandler(handler);
    return entry ? entry->priority : 0;
}

void TouchDispatcher::removeAllHandlers() {
    while (!entries_.empty()) removeHandler(entries_.back().handler);
}

TouchDispatcher::Entry* TouchDispatcher::findByHandler(const TouchHandler* handler) {
    for (Entry& e : entries_)
        if (e.handler == handler) return &e;
    return nullptr;
}

const TouchDispatcher::Entry* TouchDispatcher::findByHandler(const TouchHandler* handler) const {
    return const_cast<TouchDispatcher*>(this)->findByHandler(handler);
}

const TouchDispatcher::Entry* TouchDispatcher::findByRank(uint64_t rank) const {
    for (const Entry& e : entries_)
        if (e.rank == rank) return &e;
    return nullptr;
}

std::vector<TouchDispatcher::Entry> TouchDispatcher::ordered() const {
    std::vector<Entry> sorted = entries_;
    // Lower priority numbers come first, and among equals the newest registration. Ranks 1 and 2
    // at priority 0 and rank 3 at priority -1 give the order 3, 2, 1. Ranks are unique, so the
    // order is fully determined.
    std::sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) {
        return a.priority != b.priority ? a.priority < b.priority : a.rank > b.rank;
    });
    return sorted;
}

std::vector<HandlerEntryInfo> TouchDispatcher::handlers() const {
    std::vector<HandlerEntryInfo> out;
    for (const Entry& e : ordered()) out.push_back({e.handler, e.priority, e.swallows, e.rank});
    return out;
}

Touch* TouchDispatcher::touchById(int id) const {
    auto it = live_.find(id);
    return it == live_.end() ? nullptr : it->second.touch;
}

// Keeps the handlers alive until endEvent, even if one is removed while the event runs.
void TouchDispatcher::beginEvent(const std::vector<Entry>& handlers) {
    ++depth_;
    for (const Entry& e : handlers) {
        e.object->retain();
        held_.push_back(e.object);
    }
}

void TouchDispatcher::endEvent() {
    // A nested event leaves the clean-up to the outermost one. By then the depth is 0, so
    // setPriority applies the changes at once instead of queuing them again.
    if (--depth_ > 0) return;
    std::vector<std::pair<TouchHandler*, int>> priorities;
    priorities.swap(pendingPriorities_);
    for (const auto& [handler, priority] : priorities) setPriority(handler, priority);
    std::vector<Object*> held;
    // Swapped out first, because a release may run code that starts another event and adds to
    // held_.
    held.swap(held_);
    for (Object* o : held) o->release();
}

DispatchReport TouchDispatcher::touchBegan(int id, const Point& point) {
    DispatchReport report;
    if (live_.count(id)) {
        engine::log("touch %d began while already down; ignored", id);
        return report;
    }
    auto* touch = new Touch(id, point);
    // Recorded before the offers, so that handlers can already find the touch by its id.
    live_[id] = Live{touch, {}};
    const std::vector<Entry> snapshot = ordered();
    beginEvent(snapshot);
    for (const Entry& e : snapshot) {
        // Removed during this event (or re-registered by a later add): it gets nothing more of it.
        if (!findByRank(e.rank)) continue;
        const bool claimed = e.handler->onTouchBegan(touch, nullptr);
        // A handler that removed itself during the call is not recorded as a claimer, though its
        // swallowing still stops the touch.
        const bool stillThere = findByRank(e.rank) != nullptr;
        const bool swallowed = claimed && e.swallows;
        report.offers.push_back({e.handler, claimed, swallowed});
        // Looked up again after each call, since a handler may have ended this touch or started
        // others.
        auto live = live_.find(id);
        if (claimed && stillThere && live != live_.end()) live->second.claimers.push_back(e.handler);
        if (swallowed) break;
    }
    endEvent();
    return report;
}

void TouchDispatcher::deliver(TouchHandler* handler, Phase phase, Touch* touch) {
    switch (phase) {
        case Phase::Moved: handler->onTouchMoved(touch, nullptr); break;
        case Phase::Ended: handler->onTouchEnded(touch, nullptr); break;
        case Phase::Cancelled: handler->onTouchCancelled(touch, nullptr); break;
    }
}

// Touches that are not down are logged and ignored. The position is updated before delivery, so
// claimers see the new location.
DispatchReport TouchDispatcher::followUp(Phase phase, int id, const Point& point) {
    DispatchReport report;
    auto it = live_.find(id);
    if (it == live_.end()) {
        engine::log("touch %d is not down; ignored", id);
        return report;
    }
    Touch* touch = it->second.touch;
    touch->moveTo(point);
    // Copied because a handler may remove itself or others, which edits the stored list during the
    // loop.
    const std::vector<TouchHandler*> claimers = it->second.claimers;
    std::vector<Entry> involved;
    for (TouchHandler* h : claimers)
        if (const Entry* e = findByHandler(h)) involved.push_back(*e);
    beginEvent(involved);
    for (const Entry& e : involved) {
        // An earlier claimer may have removed this one or ended the touch, so both are checked
        // before each delivery.
        auto live = live_.find(id);
        if (live == live_.end() || std::find(live->second.claimers.begin(), live->second.claimers.end(),
                                             e.handler) == live->second.claimers.end())
            continue;
        deliver(e.handler, phase, touch);
        report.offers.push_back({e.handler, true, e.swallows});
        if (e.swallows) break;
    }
    // Taken out before endEvent, so that code run by the releases there sees the touch as up. The
    // touch itself is released after that.
    if (phase != Phase::Moved) live_.erase(id);
    endEvent();
    if (phase != Phase::Moved) touch->release();
    return report;
}

DispatchReport TouchDispatcher::touchMoved(int id, const Point& point) { return followUp(Phase::Moved, id, point); }

DispatchReport TouchDispatcher::touchEnded(int id, const Point& point) { return followUp(Phase::Ended, id, point); }

DispatchReport TouchDispatcher::touchCancelled(int id, const Point& point) {
    return followUp(Phase::Cancelled, id, point);
}

}  // namespace engine
