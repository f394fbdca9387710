/*
 * Points at the army button, then at the mercenary tab of the window it opens, and ends at the
 * first tab change. The army window is kept when it opens and looked up again by each later step,
 * because it may have closed meanwhile.
 */
#include "ui/weaknovice/NoviceMercenary.h"

#include "dal/Novice.h"
#include "engine/AnimationCache.h"
#include "ui/army/ArmyWindow.h"
#include "ui/army/MercenaryPanel.h"

namespace ui::weaknovice {

NoviceMercenary* NoviceMercenary::create() { return engine::createAutoreleased<NoviceMercenary>(); }

void NoviceMercenary::show(engine::Node* node) {
    type = dal::WEAK_NOVICE_MERCENARY;
    // Either a recorded guide or a finished quest ends it before anything is loaded or shown.
    if ((dal::gNovice && dal::gNovice->checkWeakNovice(type)) || isQuestFinish()) {
        finish();
        return;
    }
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    for (const char* plist : {"effect/guide/around0.animate.plist", "effect/guide/around4.animate.plist",
                              "effect/guide/arrow.animate.plist"})
        cache->addAnimationFile(plist);
    WeakNoviceBase::show(node);
    // Without the button there is no text, and windows are not listened for.
    if (!pointArmyButton(true, 2, 0)) return;
    writeBubble(engine::Point(360, 260),
                {white("weaknovice_mercenary1_1"), yellow("weaknovice_mercenary1_2", false, 0),
                 white("weaknovice_mercenary1_3"), white("weaknovice_mercenary1_4", true),
                 white("weaknovice_mercenary1_5", true)},
                DIRECTION_LEFT_ABOVE);
    attachWindowEvent();
}

void NoviceMercenary::onWindowOpen(bool opened, ui::WindowsType, ui::BaseWindow* window) {
    if (!opened) return;
    auto* army = dynamic_cast<ui::army::ArmyWindow*>(window);
    // Stored before the step is scheduled, since pointMercenaryTab gets no window passed in.
    keepArmyWindow(army);
    if (army) scheduleOnce(&NoviceMercenary::pointMercenaryTab, StepDelay);
    else finish();
}

void NoviceMercenary::pointMercenaryTab(float) {
    ui::army::ArmyWindow* army = getArmyWindow();
    if (!army) {
        finish();
        return;
    }
    lift();
    scaleFactor = army->getScale();
    // The offset follows the window's scale: -35 at 0.5.
    if (!pointTab(MercenaryTab, -70 * scaleFactor)) return;
    const engine::Size screen = screenSize();
    writeBubble(engine::Point(screen.width / 2 - 200, screen.height / 2), {white("weaknovice_mercenary2_1")},
                DIRECTION_LEFT_BELOW);
}

void NoviceMercenary::onTabChange(int tab) {
    ui::army::ArmyWindow* army = getArmyWindow();
    // Help needs the mercenary tab and its panel, but the guide ends on another tab too.
    if (tab == static_cast<int>(MercenaryTab) && army && army->mercenaryPanel) army->mercenaryPanel->showHelp();
    finish();
}

}  // namespace ui::weaknovice
