/*
 * Frames a ReportList with a background and title and keeps it in step with the combat report
 * data. Each reportsEvent leads to onUpdate(), which rebuilds the list or, when no reports are
 * left, closes the window.
 */
#include "ui/combatreport/CombatReportWindow.h"

#include <string>
#include <vector>

#include "SpriteFrameMgr.h"
#include "dal/CombatReport.h"
#include "engine/Sprite.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"
#include "ui/combatreport/ReportList.h"

namespace ui::combatreport {

CombatReportWindow* CombatReportWindow::open() {
    return openWindow<CombatReportWindow>(AssetPacks{"arena", "res20-24"});
}

CombatReportWindow* CombatReportWindow::create() { return engine::createAutoreleased<CombatReportWindow>(); }

bool CombatReportWindow::init() {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_ARENA);
    if (!BaseWindow::initWithBackground(engine::Sprite::createWithFrameName("ui/common/tipframe.png"), true, 32, 35))
        return false;
    engine::Sprite* title = FrameSprite::create("ui/arena/log_title.png");
    title->setPosition(0, background->getContentSize().height / 2 - 50);
    addChild(title);
    list = ReportList::create();
    addChild(list);
    // The list is not filled here; ReportList does that itself in onEnter().
    dal::gCombatReport->reportsEvent.attach(shared::bind_observer(&CombatReportWindow::onUpdate, this, observer));
    return true;
}

void CombatReportWindow::onUpdate() {
    // Returns before the refresh, since a closing window has nothing to list.
    if (dal::gCombatReport->reports.empty()) {
        closeWindow(false);
        return;
    }
    list->refreshList();
}

}  // namespace ui::combatreport
