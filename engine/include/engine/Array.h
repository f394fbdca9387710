#pragma once

#include <cstddef>
#include <vector>

#include "engine/Object.h"

namespace engine {

// Holds its elements retained; they are released when removed or when the array dies.
class Array : public Object {
public:
    static constexpr size_t npos = static_cast<size_t>(-1);

    static Array* create();
    static Array* create(size_t capacity);
    static Array* createWithObject(Object* object);
    // A null-terminated list.
    static Array* createWithObjects(Object* first, ...);
    // Shallow: the same elements, retained again.
    static Array* createWithArray(const Array* other);
    ~Array() override;

    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    Object* at(size_t index) const;
    Object* last() const;
    bool contains(const Object* object) const { return indexOf(object) != npos; }
    size_t indexOf(const Object* object) const;

    void add(Object* object);
    void insert(Object* object, size_t index);
    // The first occurrence.
    void remove(Object* object);
    void removeAt(size_t index);
    void removeLast();
    void clear();

    // Deep: a new array holding a copy of each element.
    Array* copy() const override;

    std::vector<Object*>::const_iterator begin() const { return items_.begin(); }
    std::vector<Object*>::const_iterator end() const { return items_.end(); }

private:
    std::vector<Object*> items_;
};

}  // namespace engine
