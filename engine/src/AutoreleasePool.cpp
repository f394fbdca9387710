#include "engine/AutoreleasePool.h"

#include <algorithm>

#include "engine/Object.h"

namespace engine {

AutoreleasePool& AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Object* object) { queue_.push_back(object); }

void AutoreleasePool::drain() {
    // Releases may destroy objects whose destructors queue more; those are applied in this drain.
    for (size_t i = 0; i < queue_.size(); ++i) queue_[i]->release();
    queue_.clear();
}

size_t AutoreleasePool::pendingCountOf(const Object* object) const {
    return static_cast<size_t>(std::count(queue_.begin(), queue_.end(), object));
}

}  // namespace engine
