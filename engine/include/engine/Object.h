#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// Reference-counted base of every engine class and of every system class the engine holds.
// Starts with a count of 1; destroyed synchronously when the count reaches 0.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    void retain();
    void release();
    // Queues one release in the pool; may be called more than once.
    Object* autorelease();

    // Queued releases not yet applied are still included.
    unsigned referenceCount() const { return count_; }
    uint32_t uniqueId() const { return id_; }

    // A new object with count 1, owned by the caller; the default logs "copy not supported".
    virtual Object* copy() const;
    // Called every frame for a target scheduled for per-frame updates.
    virtual void update(float dt);

    // Whether an object with this id exists now; ids are never reused.
    static bool isAlive(uint32_t id);
    // The live object with this id, or null.
    static Object* liveObjectById(uint32_t id);
    static std::vector<const Object*> liveObjects();

private:
    unsigned count_ = 1;
    uint32_t id_;
};

// Lets a typed pointer go through autorelease without a cast at the call site.
template <class T>
T* autoreleased(T* object) {
    if (object) object->autorelease();
    return object;
}

// Two-phase creation for any class with init(args...): null when init answers false.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
