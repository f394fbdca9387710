/*
 * Puts up a one-step guide on the running scene: a hole and a speech bubble placed from the
 * screen's centre, closed by a touch inside the hole. show() does all the set-up and onClick()
 * ends it. If the novice record reports the guide as passed, or the window or running scene is
 * missing, show() finishes before adding anything to the scene.
 */
#include "ui/weaknovice/ArmyCharacterchange.h"

#include "dal/Novice.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "ui/weaknovice/HighlightMask.h"

namespace ui::weaknovice {

ArmyCharacterchange* ArmyCharacterchange::create() { return engine::createAutoreleased<ArmyCharacterchange>(); }

void ArmyCharacterchange::show(engine::Node* window) {
    type = dal::WEAK_NOVICE_ARMY_CHANGE;
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if ((dal::gNovice && dal::gNovice->checkWeakNovice(type)) || !window || !running) {
        finish();
        return;
    }
    scaleFactor = window->getScale();
    const float s = scaleFactor;
    running->addChild(this);
    setPosition(engine::Point(0, 0));
    const engine::Size screen = screenSize();
    // The hole's size and offset follow the window's scale, while the bubble's offset does not: at
    // scale 0.5 the hole is 160 by 70, placed 77.5 left of and below the centre.
    newMask(320 * s, 140 * s, engine::Point(screen.width / 2 - 155 * s, screen.height / 2 - 155 * s), true)
        ->touchEvent.attach(shared::bind_observer(&ArmyCharacterchange::onClick, this, observer));
    writeBubble(engine::Point(screen.width / 2 - 200, screen.height / 2 + 30),
                {white("weaknovice_army_character_change1_1"), red("weaknovice_army_character_change1_2", false, 0),
                 white("weaknovice_army_character_change1_3"), white("weaknovice_army_character_change1_4", true),
                 yellow("weaknovice_army_character_change1_5", false, 0), white("weaknovice_army_character_change1_6")},
                DIRECTION_LEFT_ABOVE);
}

void ArmyCharacterchange::onClick(bool inside) {
    if (inside) finish();
}

}  // namespace ui::weaknovice
