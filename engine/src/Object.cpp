/*
 * Counts references to engine objects and keeps a table from id to pointer of those alive. The
 * constructor enters an object and the destructor removes it, then has the scheduler and action
 * manager drop it, so neither calls a dead target later.
 */
#include "engine/Object.h"

#include <unordered_map>

#include "engine/ActionManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace engine {

namespace {

uint32_t nextId = 1;

// A function-local static is built on first use, even by an object constructed during static
// initialisation.
std::unordered_map<uint32_t, Object*>& registry() {
    static std::unordered_map<uint32_t, Object*> objects;
    return objects;
}

}  // namespace

Object::Object() : id_(nextId++) { registry().emplace(id_, this); }

Object::~Object() {
    registry().erase(id_);
    if (Director* director = Director::instanceIfExists()) {
        director->getScheduler()->forgetTarget(this);
        director->getActionManager()->forgetTarget(this);
    }
}

void Object::retain() { ++count_; }

void Object::release() {
    if (count_ == 0) {
        ENGINE_ASSERT(false, "release of an object with no references");
        return;
    }
    if (--count_ == 0) delete this;
}

Object* Object::autorelease() {
    AutoreleasePool::getInstance().add(this);
    return this;
}

Object* Object::copy() const {
    engine::log("copy not supported");
    return nullptr;
}

void Object::update(float) {}

bool Object::isAlive(uint32_t id) { return registry().count(id) != 0; }

// Looks up by id because an address can be reused after deletion; a stale id finds nothing.
Object* Object::liveObjectById(uint32_t id) {
    auto it = registry().find(id);
    return it == registry().end() ? nullptr : it->second;
}

std::vector<const Object*> Object::liveObjects() {
    std::vector<const Object*> all;
    all.reserve(registry().size());
    for (const auto& [id, object] : registry()) all.push_back(object);
    return all;
}

}  // namespace engine
