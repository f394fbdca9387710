/*
 * An ordered list that holds a reference to each of its objects. Insertions go through insert(),
 * which retains, and removals through removeAt() or clear(), which release. The create functions
 * return autoreleased arrays, while copy() gives the caller a reference to release.
 */
#include "engine/Array.h"

#include <algorithm>
#include <cstdarg>

#include "engine/Log.h"

namespace engine {

Array* Array::create() { return autoreleased(new Array()); }

Array* Array::create(size_t capacity) {
    Array* array = create();
    array->items_.reserve(capacity);
    return array;
}

Array* Array::createWithObject(Object* object) {
    Array* array = create();
    array->add(object);
    return array;
}

// The arguments must end with a null pointer, as nothing else tells the loop where to stop. A null
// first argument gives an empty array.
Array* Array::createWithObjects(Object* first, ...) {
    Array* array = create();
    va_list args;
    va_start(args, first);
    for (Object* o = first; o; o = va_arg(args, Object*)) array->add(o);
    va_end(args);
    return array;
}

// Shares the elements, unlike copy(), which duplicates them.
Array* Array::createWithArray(const Array* other) {
    Array* array = create();
    if (other)
        for (Object* o : *other) array->add(o);
    return array;
}

Array::~Array() { clear(); }

Object* Array::at(size_t index) const {
    if (index >= items_.size()) {
        ENGINE_ASSERT(false, "Array::at: index out of range");
        return nullptr;
    }
    return items_[index];
}

Object* Array::last() const { return items_.empty() ? nullptr : items_.back(); }

size_t Array::indexOf(const Object* object) const {
    // Matches by address, not by content, and finds the first occurrence.
    auto it = std::find(items_.begin(), items_.end(), object);
    return it == items_.end() ? npos : static_cast<size_t>(it - items_.begin());
}

void Array::add(Object* object) { insert(object, items_.size()); }

void Array::insert(Object* object, size_t index) {
    // An index equal to the size is allowed and appends.
    if (!object || index > items_.size()) {
        ENGINE_ASSERT(false, "Array::insert: null object or index out of range");
        return;
    }
    object->retain();
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), object);
}

void Array::remove(Object* object) {
    const size_t index = indexOf(object);
    // Takes out one occurrence: an object added twice stays in once.
    if (index != npos) removeAt(index);
}

void Array::removeAt(size_t index) {
    if (index >= items_.size()) {
        ENGINE_ASSERT(false, "Array::removeAt: index out of range");
        return;
    }
    Object* object = items_[index];
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    // Released after the erase, since this may destroy the object and its destructor may use the
    // array.
    object->release();
}

void Array::removeLast() {
    if (!items_.empty()) removeAt(items_.size() - 1);
}

void Array::clear() {
    // Released after the list is empty, so a destructor that reads this array sees it settled.
    std::vector<Object*> old;
    old.swap(items_);
    for (Object* o : old) o->release();
}

Array* Array::copy() const {
    auto* array = new Array();
    for (Object* o : items_) {
        Object* element = o->copy();
        // Elements whose copy() returns null are left out, so the result can be shorter and its
        // indices can shift: three elements with the second not copyable give two.
        if (!element) continue;
        array->add(element);
        // add() took its own reference, so the one from copy() is given up.
        element->release();
    }
    return array;
}

}  // namespace engine
