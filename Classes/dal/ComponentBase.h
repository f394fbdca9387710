#pragma once

namespace dal {

// Base of every game service; the session creates, initialises and deletes them.
class ComponentBase {
public:
    virtual ~ComponentBase() = default;
    // Registers the service's reply handlers; false when the service cannot run.
    virtual bool init() = 0;
};

}  // namespace dal
