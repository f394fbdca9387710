#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace engine {
class Object;
}

namespace engine::testing {

// Live objects per class name.
std::map<std::string, int> liveObjects();
int liveCount(const std::string& className);
bool isAlive(uint32_t uniqueId);
unsigned referenceCountOf(const Object* object);
// Releases of this object queued in the pool.
size_t pendingReleasesOf(const Object* object);
bool endRequested();

}  // namespace engine::testing
