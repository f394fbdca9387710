/*
 * Runs the event window: a list at the left and one exchangeable panel at the right, which is
 * either the gift-code form or the detail of an opened event. The code button and the list's
 * select handler both replace that panel by removing the node tagged kPanelTag and adding a new
 * one under the same tag. The window keeps no pointer to it and finds it by tag.
 */
#include "ui/subject/SubjectWindow.h"

#include "SpriteFrameMgr.h"
#include "dal/Subject.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"
#include "ui/bag/BagArt.h"
#include "ui/subject/SubjectDetailPanel.h"
#include "ui/subject/SubjectListPanel.h"
#include "ui/subject/VCodePanel.h"

namespace ui::subject {

SubjectWindow* SubjectWindow::open() { return openWindow<SubjectWindow>(); }

SubjectWindow* SubjectWindow::create() { return engine::createAutoreleased<SubjectWindow>(); }

SubjectWindow::~SubjectWindow() = default;

bool SubjectWindow::init() {
    windowsType = WINDOW_SUBJECT;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_SUBJECT);
    if (!initWithBackground(FrameSprite::create("ui/common/window_2.png"), true, 22, 46)) return false;
    engine::Sprite* title = FrameSprite::create("ui/subject/title.png");
    title->setPositionY(background->getContentSize().height / 2 - 36);
    addChild(title);
    panelBackground = FrameSprite::create("ui/subject/panel_bg.png");
    panelBackground->setPosition(3, -24);
    addChild(panelBackground);
    vcodeButton = Button::create(FrameSprite::create("ui/subject/btn_vcode_n.png"),
                                 FrameSprite::create("ui/subject/btn_vcode_p.png"),
                                 Button::Handler(shared::bind(&SubjectWindow::onMenuClick, this)));
    vcodeButton->setPosition(140, 30);
    panelBackground->addChild(vcodeButton);
    listPanel = SubjectListPanel::create();
    if (!listPanel) return false;
    listPanel->setPosition(15, 85);
    listPanel->setSelectHandler(shared::bind_observer(&SubjectWindow::onSubjectSelect, this, observer));
    panelBackground->addChild(listPanel);
    // Fills the right side at the start by acting as if the code button had been pressed, click
    // sound included. It needs vcodeButton and panelBackground to be set already.
    onMenuClick(vcodeButton);
    return true;
}

// Null while nothing is shown there, for example after the replacement panel could not be created.
engine::Node* SubjectWindow::getRightPanel() const { return panelBackground->getChildByTag(kPanelTag); }

void SubjectWindow::onMenuClick(engine::Object* sender) {
    if (sender == vcodeButton) {
        // The old panel goes first; with two children under one tag, the lookup could return the
        // wrong one.
        if (engine::Node* old = getRightPanel()) old->removeFromParent();
        if (VCodePanel* panel = VCodePanel::create()) {
            panel->setTag(kPanelTag);
            panel->setAnchorPoint(engine::Point(0, 0));
            const engine::Size size = panel->getContentSize();
            // The code panel lays out its parts around its own origin, so it is moved by half its
            // size: at 500 by 400 it sits at (550, 200), which puts its left edge at 300, where
            // the detail panel also starts.
            panel->setPosition(300 + size.width / 2, size.height / 2);
            panelBackground->addChild(panel);
        }
    }
    playClickSound();
}

void SubjectWindow::onSubjectSelect(entities::SubjectTpl* subject) {
    // An event the service does not list as opened leaves the current panel in place, since this
    // check comes before the removal.
    if (!subject || !dal::gSubject->findSubject(subject->id)) return;
    if (engine::Node* old = getRightPanel()) old->removeFromParent();
    if (SubjectDetailPanel* panel = SubjectDetailPanel::create(*subject)) {
        panel->setTag(kPanelTag);
        panel->setAnchorPoint(engine::Point(0, 0));
        panel->setPosition(300, 0);
        panelBackground->addChild(panel);
    }
}

}  // namespace ui::subject
