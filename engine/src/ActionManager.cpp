/*
 * Runs actions on nodes: each target has a list of entries, and update() steps the live ones and
 * retires those that are done. places_ maps a node to its index in targets_, and running_ maps a
 * live action to its node, so an action can run on one target at a time. Actions may add or remove
 * others while being stepped, so removal only marks entries dead, and the lists shrink when the
 * outermost pass ends. The manager holds one reference to each live action and none to the nodes
 * between passes, hence forgetTarget().
 */
#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {

ActionManager::~ActionManager() {
    std::vector<Action*> held;
    for (Target& t : targets_)
        for (Entry& e : t.entries)
            if (!e.dead) held.push_back(e.action);
    targets_.clear();
    for (Action* a : held) a->release();
}

ActionManager::Target* ActionManager::find(const Object* node) {
    const auto place = places_.find(node);
    return place == places_.end() ? nullptr : &targets_[place->second];
}

const ActionManager::Target* ActionManager::find(const Object* node) const {
    return const_cast<ActionManager*>(this)->find(node);
}

// The returned reference lasts only until targets_ grows again.
ActionManager::Target& ActionManager::findOrAdd(Node* node) {
    if (Target* t = find(node)) return *t;
    places_.emplace(node, targets_.size());
    return targets_.emplace_back(Target{node, {}});
}

ActionManager::Entry* ActionManager::findEntry(Action* action, const Object** node) {
    // A null result covers both an action that is not running and one already marked dead.
    const auto owner = running_.find(action);
    if (owner == running_.end()) return nullptr;
    Target* t = find(owner->second);
    if (!t) return nullptr;
    if (node) *node = owner->second;
    for (Entry& e : t->entries)
        if (e.action == action && !e.dead) return &e;
    return nullptr;
}

// Detaches a target with no live entry left. An explicitly paused one stays, because its record is
// what remembers the pause.
void ActionManager::settle(const Object* node) {
    // a pass compacts at its end
    if (passDepth_ > 0) return;
    Target* t = find(node);
    if (!t || t->explicitly) return;
    if (std::any_of(t->entries.begin(), t->entries.end(), [](const Entry& e) { return !e.dead; })) return;
    places_.erase(node);
    // The slot itself remains until compact(), so the indices in places_ stay right. Adding to the
    // same node before then opens a new slot.
    t->node = nullptr;
    dirty_ = true;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        ENGINE_ASSERT(false, "addAction: action or target is null");
        return;
    }
    if (findEntry(action)) {
        ENGINE_ASSERT(false, "action already running");
        return;
    }
    Target& t = findOrAdd(target);
    // The flag belongs to the target, so it also applies to the actions already running on it.
    t.offScene = paused;
    // An action added during a pass is marked fresh and waits, so it is not stepped in the pass
    // that created it.
    t.entries.push_back({action, passDepth_ > 0});
    freshAdded_ = freshAdded_ || passDepth_ > 0;
    running_[action] = target;
    action->retain();
    // Called last, once the action is registered and retained: the start may itself add or remove
    // actions, which can move the entries, and t is not used afterwards.
    action->startWithTarget(target);
}

void ActionManager::retire(Entry& entry) {
    // Copied first, and the bookkeeping is finished before stop(), because stop() may call back
    // into the manager and move or look up entries.
    Action* action = entry.action;
    entry.dead = true;
    running_.erase(action);
    dirty_ = true;
    action->stop();
    action->release();
}

void ActionManager::removeAction(Action* action) {
    const Object* node = nullptr;
    Entry* entry = findEntry(action, &node);
    if (!entry) return;
    retire(*entry);
    settle(node);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (Action* action = getActionByTag(tag, target)) removeAction(action);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    for (Action* action : actionsOf(target))
        if (Entry* entry = findEntry(action)) retire(*entry);
    settle(target);
}

void ActionManager::removeAllActions() {
    std::vector<Action*> all;
    for (const Target& t : targets_)
        for (const Entry& e : t.entries)
            if (!e.dead) all.push_back(e.action);
    for (Action* action : all) removeAction(action);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (Action* action : actionsOf(target))
        if (action->getTag() == tag) return action;
    return nullptr;
}

size_t ActionManager::runningActionCount(const Node* target) const { return actionsOf(target).size(); }

std::vector<Action*> ActionManager::actionsOf(const Node* target) const {
    std::vector<Action*> out;
    if (const Target* t = find(target))
        for (const Entry& e : t->entries)
            if (!e.dead) out.push_back(e.action);
    return out;
}

// Creates a record even for a node without actions, so actions added later wait too.
void ActionManager::pauseTarget(Node* target) { findOrAdd(target).explicitly = true; }

void ActionManager::resumeTarget(Node* target) {
    Target* t = find(target);
    if (!t) return;
    t->explicitly = false;
    settle(target);
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const Target* t = find(target);
    return t && t->explicitly;
}

bool ActionManager::isOffScenePaused(const Node* target) const {
    const Target* t = find(target);
    return t && t->offScene;
}

void ActionManager::setOffScenePaused(Node* target, bool paused) {
    if (Target* t = find(target)) t->offScene = paused;
}

void ActionManager::update(float dt) {
    ++passDepth_;
    // Targets and actions added during the pass are appended; fresh actions wait for the next pass.
    for (size_t i = 0; i < targets_.size(); ++i) stepTarget(i, dt);
    // An update() called from within a step leaves fresh flags and dead entries to the outermost
    // pass, whose loops still rely on the indices.
    if (--passDepth_ > 0) return;
    if (freshAdded_) {
        for (Target& t : targets_)
            for (Entry& e : t.entries) e.fresh = false;
        freshAdded_ = false;
    }
    compact();
}

void ActionManager::stepTarget(size_t i, float dt) {
    Node* node = targets_[i].node;
    if (!node) return;
    // Keeps the node alive until the loop is over, even if a step drops its last other reference.
    node->retain();
    for (size_t j = 0; j < targets_[i].entries.size(); ++j) {
        // Fetched again on each round, as a step may reallocate either vector. It also lets a
        // pause or removal made by one action stop the ones after it.
        const Target& t = targets_[i];
        if (!t.node || t.offScene || t.explicitly) break;
        const Entry& e = t.entries[j];
        if (e.dead || e.fresh) continue;
        Action* action = e.action;
        // The action may remove itself in step(), which releases the manager's reference, yet
        // isDone() is still to be called.
        action->retain();
        action->step(dt);
        Entry& after = targets_[i].entries[j];
        if (!after.dead && action->isDone()) retire(after);
        action->release();
    }
    node->release();
}

void ActionManager::compact() {
    if (!dirty_) return;
    dirty_ = false;
    for (Target& t : targets_) std::erase_if(t.entries, [](const Entry& e) { return e.dead; });
    // Removing slots shifts the indices, so places_ is rebuilt below.
    std::erase_if(targets_, [](const Target& t) { return !t.node || (t.entries.empty() && !t.explicitly); });
    places_.clear();
    for (size_t i = 0; i < targets_.size(); ++i) places_.emplace(targets_[i].node, i);
}

// Drops a target without calling stop() on its actions. Its key leaves places_, so a new node at
// the same address cannot pick up the old record.
void ActionManager::forgetTarget(const Object* object) {
    Target* t = find(object);
    if (!t) return;
    std::vector<Action*> held;
    for (Entry& e : t->entries)
        if (!e.dead) {
            e.dead = true;
            running_.erase(e.action);
            held.push_back(e.action);
        }
    t->node = nullptr;
    places_.erase(object);
    dirty_ = true;
    // Released last, when the tables no longer mention them, since a release can run a destructor
    // that calls back.
    for (Action* a : held) a->release();
}

}  // namespace engine
