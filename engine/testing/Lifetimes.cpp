/*
 * Answers questions about object lifetimes from the engine's live-object registry, the autorelease
 * pool and the director.
 */
#include "testing/Lifetimes.h"

#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Object.h"
#include "testing/NodeQueries.h"

namespace engine::testing {

std::map<std::string, int> liveObjects() {
    std::map<std::string, int> counts;
    // Names come without namespaces, so equally named classes from different namespaces share one
    // count.
    for (const Object* object : Object::liveObjects()) ++counts[className(object)];
    return counts;
}

// Rebuilds the whole count on each call; a name with no live object gives 0.
int liveCount(const std::string& name) {
    const auto counts = liveObjects();
    auto it = counts.find(name);
    return it == counts.end() ? 0 : it->second;
}

bool isAlive(uint32_t uniqueId) { return Object::isAlive(uniqueId); }

unsigned referenceCountOf(const Object* object) { return object->referenceCount(); }

size_t pendingReleasesOf(const Object* object) { return AutoreleasePool::getInstance().pendingCountOf(object); }

bool endRequested() { return Director::getInstance()->isEndRequested(); }

}  // namespace engine::testing
