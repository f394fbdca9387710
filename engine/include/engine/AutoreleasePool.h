#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Object;

// The one pool: queued releases are applied once each, in queue order, when it drains.
class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();

    void add(Object* object);
    void drain();
    size_t pendingCount() const { return queue_.size(); }
    // How many releases of this object are queued.
    size_t pendingCountOf(const Object* object) const;

private:
    std::vector<Object*> queue_;
};

}  // namespace engine
