/*
 * Points at the main menu's quest button and, once a window opens, at the go button inside the
 * quest window. The window event schedules the second step, which looks the quest window up again
 * after a short delay. The guide ends when that button is touched or when the quest window has no
 * such button.
 */
#include "ui/weaknovice/QuestIcon.h"

#include "dal/Novice.h"
#include "engine/MenuItemSprite.h"
#include "scene/Monitor.h"
#include "scene/main/MainMenuLayer.h"
#include "ui/Scale9Button.h"
#include "ui/quest/ContentPanel.h"
#include "ui/quest/QuestWindow.h"
#include "ui/weaknovice/HighlightMask.h"

namespace ui::weaknovice {

QuestIcon* QuestIcon::create() { return engine::createAutoreleased<QuestIcon>(); }

void QuestIcon::show(engine::Node* node) {
    type = dal::WEAK_NOVICE_QUEST_ICON;
    pointedQuestWindow = false;
    // Missing novice data counts as not yet seen, so the guide may still run.
    if ((dal::gNovice && dal::gNovice->checkWeakNovice(type)) || isQuestFinish()) {
        finish();
        return;
    }
    addGuideAnimations({"around0", "around1", "arrow"});
    WeakNoviceBase::show(node);
    scene::Monitor::getInstance()->windowEvent.attach(shared::bind_observer(&QuestIcon::onWindowOpen, this, observer));
    pointQuestMenu();
}

void QuestIcon::pointQuestMenu() {
    // No text is written when the menu item could not be pointed at; the window event stays
    // attached, so the second step can still happen.
    if (!pointMenuItem(scene::main::MainMenuLayer::ITEM_QUEST, engine::Point(-0.5f, 0.5f), engine::Point(-20, 0), 0))
        return;
    const engine::Point centre = screenCentre();
    writeBubble(engine::Point(centre.x - 100, centre.y),
                {white("weaknovice_quest_icon1_1"), red("weaknovice_quest_icon1_2", false, 0),
                 white("weaknovice_quest_icon1_3")},
                DIRECTION_LEFT_ABOVE);
}

// Any opened window schedules the step; pointQuestTarget drops the call when the quest window is
// not there.
void QuestIcon::onWindowOpen(bool opened, ui::WindowsType, ui::BaseWindow*) {
    if (opened) scheduleOnce(&QuestIcon::pointQuestTarget, StepDelay);
}

void QuestIcon::pointQuestTarget(float) {
    auto* window =
        dynamic_cast<ui::quest::QuestWindow*>(scene::Monitor::getInstance()->getWindowByType(ui::WINDOW_QUEST));
    if (!window) return;
    engine::Node* button = window->getContent() ? window->getContent()->getGoButton() : nullptr;
    if (!button) {
        finish();
        return;
    }
    lift();
    removeRing();
    scaleFactor = window->getScale();
    const float s = scaleFactor;
    const engine::Point at = worldCentre(button);
    const engine::Size size = button->getContentSize();
    // Sizes are scaled by hand: a button 100 wide centred on x 500 at scale 0.8 has its left edge
    // at 460, and the arrow goes 48 further left, to 412.
    const engine::Point corner = at - engine::Point(size.width * s / 2, size.height * s / 2);
    newMaskCentredOn(button, s);
    placeArrow(engine::Point(corner.x - 60 * s, corner.y + size.height * s / 2), 0);
    placeRing("around1", at, s);
    writeBubble(engine::Point(360, 310),
                {white("weaknovice_quest_icon2_1"), red("weaknovice_quest_icon2_2", false, 1),
                 white("weaknovice_quest_icon2_3")},
                DIRECTION_LEFT_ABOVE);
    mask->touchEvent.attach(shared::bind_observer(&QuestIcon::onClick, this, observer));
    pointedQuestWindow = true;
}

// A touch beside the button leaves the guide in place.
void QuestIcon::onClick(bool inside) {
    if (inside) finish();
}

}  // namespace ui::weaknovice
