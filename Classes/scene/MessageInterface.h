#pragma once

#include "engine/Object.h"

namespace scene {

// A deferred popup: shown by the popup queue when the running scene accepts its context mask,
// and ended by its own finish().
class MessageInterface : public engine::Object {
public:
    virtual int getOrder() const { return 0; }
    virtual void onExecute() = 0;
    virtual void finish();

    bool isDone() const { return done; }
    int getContextMask() const { return contextMask; }

protected:
    bool done = false;
    // Bit 1: main city, bit 2: world map.
    int contextMask = 0;
};

}  // namespace scene
