#pragma once

#include <cstddef>
#include <map>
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

    Target* find(const Node* node);
    const Target* find(const Node* node) const;
    Entry* findEntry(Action* action, Target** owner);
    void stepTarget(size_t index, float dt);
    void retire(Entry& entry);
    void compact();

    std::vector<Target> targets_;
    int passDepth_ = 0;
    // Whether an entry died or a target may have emptied since the last compaction, and whether
    // a pass queued fresh entries: a frame where neither happened touches no list after its pass.
    bool compactDue_ = false;
    bool freshAdded_ = false;
};

}  // namespace engine
