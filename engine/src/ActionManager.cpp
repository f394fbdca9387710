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

ActionManager::Target* ActionManager::find(const Node* node) {
    for (Target& t : targets_)
        if (t.node == node) return &t;
    return nullptr;
}

const ActionManager::Target* ActionManager::find(const Node* node) const {
    return const_cast<ActionManager*>(this)->find(node);
}

ActionManager::Entry* ActionManager::findEntry(Action* action, Target** owner) {
    for (Target& t : targets_)
        for (Entry& e : t.entries)
            if (e.action == action && !e.dead) {
                if (owner) *owner = &t;
                return &e;
            }
    return nullptr;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        ENGINE_ASSERT(false, "addAction: action or target is null");
        return;
    }
    if (findEntry(action, nullptr)) {
        ENGINE_ASSERT(false, "action already running");
        return;
    }
    Target* t = find(target);
    if (!t) {
        targets_.push_back({target, {}});
        t = &targets_.back();
    }
    t->offScene = paused;
    t->entries.push_back({action, passDepth_ > 0});
    freshAdded_ = freshAdded_ || passDepth_ > 0;
    action->retain();
    action->startWithTarget(target);
}

void ActionManager::retire(Entry& entry) {
    Action* action = entry.action;
    entry.dead = true;
    compactDue_ = true;
    action->stop();
    action->release();
}

void ActionManager::removeAction(Action* action) {
    Entry* entry = findEntry(action, nullptr);
    if (!entry) return;
    retire(*entry);
    if (passDepth_ == 0) compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (Action* action = getActionByTag(tag, target)) removeAction(action);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    for (Action* action : actionsOf(target)) removeAction(action);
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

void ActionManager::pauseTarget(Node* target) {
    Target* t = find(target);
    if (!t) {
        targets_.push_back({target, {}});
        t = &targets_.back();
    }
    t->explicitly = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Target* t = find(target)) {
        t->explicitly = false;
        compactDue_ = true;
    }
    if (passDepth_ == 0) compact();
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
    node->retain();
    for (size_t j = 0; j < targets_[i].entries.size(); ++j) {
        const Target& t = targets_[i];
        if (!t.node || t.offScene || t.explicitly) break;
        const Entry& e = t.entries[j];
        if (e.dead || e.fresh) continue;
        Action* action = e.action;
        action->retain();
        action->step(dt);
        Entry& after = targets_[i].entries[j];
        if (!after.dead && action->isDone()) retire(after);
        action->release();
    }
    node->release();
}

void ActionManager::compact() {
    if (!compactDue_) return;
    compactDue_ = false;
    for (Target& t : targets_) std::erase_if(t.entries, [](const Entry& e) { return e.dead; });
    std::erase_if(targets_, [](const Target& t) { return !t.node || (t.entries.empty() && !t.explicitly); });
}

void ActionManager::forgetTarget(const Object* object) {
    std::vector<Action*> held;
    for (Target& t : targets_) {
        if (!t.node || static_cast<const Object*>(t.node) != object) continue;
        for (Entry& e : t.entries)
            if (!e.dead) {
                e.dead = true;
                held.push_back(e.action);
            }
        t.node = nullptr;
        compactDue_ = true;
    }
    if (passDepth_ == 0) compact();
    for (Action* a : held) a->release();
}

}  // namespace engine
