/*
 * Takes a snapshot of a node's actions from the director's action manager; the action pointers in
 * it are borrowed.
 */
#include "testing/ActionQueries.h"

#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "testing/NodeQueries.h"

namespace engine::testing {

std::vector<ActionInfo> actionsOf(const Node* node) {
    const ActionManager* manager = Director::getInstance()->getActionManager();
    // Pausing belongs to the target, so one answer, from either cause, holds for all its actions.
    const bool paused = manager->isTargetPaused(node) || manager->isOffScenePaused(node);
    std::vector<ActionInfo> out;
    for (const Action* action : manager->actionsOf(node)) {
        const auto* interval = dynamic_cast<const IntervalAction*>(action);
        out.push_back({action, className(action), action->getTag(), action->getDuration(),
                       interval ? interval->getElapsed() : 0.0f, paused});
    }
    return out;
}

}  // namespace engine::testing
