#pragma once

namespace engine {
class Node;
}

namespace ui {

// Where the feature windows open: the director's running scene.
class RunningScene {
public:
    // Adds the node to the running scene and gives it back; null when there is no scene or no node.
    template <class T>
    static T* add(T* node) {
        return addNode(node) ? node : nullptr;
    }

private:
    static bool addNode(engine::Node* node);
};

}  // namespace ui
