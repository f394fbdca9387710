/*
 * Follows one touch, keeping its start, previous and current positions as it moves.
 */
#include "engine/Touch.h"

namespace engine {

Touch::Touch(int id, const Point& start) : id_(id), start_(start), previous_(start), location_(start) {}

void Touch::moveTo(const Point& location) {
    previous_ = location_;
    location_ = location;
}

}  // namespace engine
