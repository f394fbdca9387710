#pragma once

#include <cstdint>

#include "engine/Object.h"

namespace ui::weaknovice {

// A guide's hold on a window or control it does not own: null once the object is gone.
template <class T>
class WeakHandle {
public:
    WeakHandle() = default;
    explicit WeakHandle(T* object) { reset(object); }

    void reset(T* object = nullptr) { id = object ? object->uniqueId() : 0; }
    T* get() const { return id ? dynamic_cast<T*>(engine::Object::liveObjectById(id)) : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

private:
    std::uint32_t id = 0;
};

}  // namespace ui::weaknovice
