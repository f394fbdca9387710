#pragma once

#include <string>
#include <vector>

namespace engine {
class Action;
class Node;
}  // namespace engine

namespace engine::testing {

struct ActionInfo {
    const Action* action;
    std::string kind;  // class name, e.g. "MoveTo"
    int tag;
    float duration;
    float elapsed;     // interval actions; 0 otherwise
    bool paused;       // off-scene or explicitly
};

// The running actions of a node, in the order they were run.
std::vector<ActionInfo> actionsOf(const Node* node);

}  // namespace engine::testing
