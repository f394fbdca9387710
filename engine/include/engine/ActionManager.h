#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;
class Object;

// Runs the actions of every node. Targets are not retained (destroying a node removes its
// actions); actions are retained while they run. Each target has an off-scene and an explicit
// pause flag; its actions step only when neither is set.
class ActionManager {
public:
    ActionManager() = default;
    ~ActionManager();

    // Starts the action on the target at once; the first step comes in the next pass.
    void addAction(Action* action, Node* target, bool paused);
    // Runs stop() and removes.
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t runningActionCount(const Node* target) const;
    std::vector<Action*> actionsOf(const Node* target) const;

    // The explicit pause.
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;
    bool isOffScenePaused(const Node* target) const;
    // The off-scene pause, set and lifted by nodes leaving and entering.
    void setOffScenePaused(Node* target, bool paused);

    // One action pass.
    void update(float dt);

    // Called when an object is destroyed: its actions are released without stop().
    void forgetTarget(const Object* target);

private:
    struct Entry {
        Action* action;
        bool fresh;
        bool dead = false;
    };
    struct Target {
        Node* node;
        std::vector<Entry> entries;
        bool offScene = false;
        bool explicitly = false;
    };

    Target* find(const Object* node);
    const Target* find(const Object* node) const;
    Target& findOrAdd(Node* node);
    // The live entry of the action, and the node it runs on.
    Entry* findEntry(Action* action, const Object** node = nullptr);
    // Outside a pass, the node's target leaves the index once nothing runs on it and no explicit
    // pause holds it; its slot goes at the next compaction.
    void settle(const Object* node);
    void stepTarget(size_t index, float dt);
    void retire(Entry& entry);
    // Drops dead entries and the targets left idle or forgotten, at the end of a pass.
    void compact();

    // Nodes enter, leave and go by the thousand in a window's life: each finds its target, and each
    // action its entry, without a walk over all of them, and a compaction comes once a frame.
    std::vector<Target> targets_;
    std::unordered_map<const Object*, size_t> places_;         // a live target's node: its place in targets_
    std::unordered_map<const Action*, const Object*> running_;  // a live entry's action: its target's node
    // Something died since the last compaction.
    bool dirty_ = false;
    int passDepth_ = 0;
    // Whether a pass queued fresh entries: a frame without one clears no flags after its pass.
    bool freshAdded_ = false;
};

}  // namespace engine
