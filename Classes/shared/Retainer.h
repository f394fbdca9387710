#pragma once

#include "engine/Object.h"

namespace shared {

// Keeps one engine object retained while a bound callable waits.
class Retainer {
public:
    Retainer() = default;
    explicit Retainer(engine::Object* object);
    Retainer(const Retainer& other);
    Retainer& operator=(const Retainer& other);
    ~Retainer();

    engine::Object* get() const { return object_; }

private:
    engine::Object* object_ = nullptr;
};

}  // namespace shared
