/*
 * Fills the shared drop popup with one activity stage and adds the attack button. The stage is
 * copied before the body is built, and the button's handler later reads that copy to compare
 * energy with the cost and to ask the story service to enter.
 */
#include "ui/story/ActiveDropWindow.h"

#include "GameUtils.h"
#include "dal/Character.h"
#include "dal/Story.h"
#include "entities/Enums.h"
#include "entities/QuestTpl.h"
#include "ui/Button.h"
#include "ui/OpenWindow.h"
#include "ui/TipText.h"

namespace ui::story {

ActiveDropWindow* ActiveDropWindow::open(const entities::ActiveInfo& stage) {
    return openWindow<ActiveDropWindow>(&ActiveDropWindow::initWithActiveInfo, stage);
}

std::string ActiveDropWindow::titleOf(const entities::ActiveInfo& stage) {
    const char* mode = entities::getNameFromEnum(static_cast<entities::ActiveModeType>(stage.tpl->mode));
    return stage.tpl->name + " (" + mode + ")";
}

bool ActiveDropWindow::initWithActiveInfo(const entities::ActiveInfo& entry) {
    // This check comes first because titleOf and the lines below dereference the template.
    if (!entry.tpl) return false;
    stage = entry;
    // The -1 says the stage has no purchases, so the runs line shows a single number.
    if (!initWithDropList(titleOf(stage), stage.tpl->cost, stage.runsLeft, -1, stage.tpl->rewards, true)) return false;
    attackItem = Button::create("ui/story/storydrop/attack_n.png", "ui/story/storydrop/attack_p.png",
                                shared::bind(&ActiveDropWindow::onMenuItemClick, this));
    attackItem->setPosition(0, -136);
    addChild(attackItem);
    return true;
}

void ActiveDropWindow::onMenuItemClick(engine::Object*) {
    // Energy equal to the cost is enough: with a cost of 10, energy 10 enters and energy 9 shows
    // the tip.
    if (dal::gCharacter->energy < stage.tpl->cost) {
        TipText::show(GameUtils::getLocalizedString("story.no_energy"), 30, 1.8f, 0.6f);
        return;
    }
    dal::gStory->activeEnter(stage.tpl->activeId);
}

}  // namespace ui::story
