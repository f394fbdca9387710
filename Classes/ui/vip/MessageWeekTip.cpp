/*
 * Shows a reminder panel whose button opens the VIP window. show adds the node to the running
 * scene, delayShow builds the panel and starts listening for window events, and the closing of a
 * VIP window removes the node.
 */
#include "ui/vip/MessageWeekTip.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "scene/Monitor.h"
#include "ui/bag/BagArt.h"
#include "ui/vip/PopupPanel.h"
#include "ui/vip/VipWindow.h"

namespace ui::vip {

namespace {
constexpr engine::Rgb kTextColour{255, 255, 0};
}

MessageWeekTip* MessageWeekTip::create() { return engine::createAutoreleased<MessageWeekTip>(); }

void MessageWeekTip::show() {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) return;
    running->addChild(this);
    scheduleOnce(&MessageWeekTip::delayShow, PopupPanel::ShowDelay);
}

void MessageWeekTip::delayShow(float) {
    panel = PopupPanel::create(85, "message_btn_txt_go",
                               Scale9Button::Handler(shared::bind_observer(&MessageWeekTip::onMenuHandler, this, observer)),
                               -65);
    addChild(panel);
    engine::Sprite* picture = bag::bagSprite("ui/common/vip_week_n.png");
    picture->setPosition(-100, 19);
    picture->setScale(0.7f);
    panel->addChild(picture);
    engine::Label* text = engine::Label::create(GameUtils::getLocalizedString("vip_week_txt"), "HelveticaNeue", 20,
                                                engine::Size(190, 60), engine::TextHAlignment::Left);
    text->setColor(kTextColour);
    text->setAnchorPoint(engine::Point(0, 0.5f));
    text->setPosition(-20, 20);
    panel->addChild(text);
    scene::Monitor::getInstance()->windowEvent.attach(shared::bind_observer(&MessageWeekTip::close, this, observer));
}

// Hidden rather than removed, the node goes on listening, and close takes it out when the VIP
// window shuts.
void MessageWeekTip::onMenuHandler(engine::Object*) {
    setVisible(false);
    VipWindow::open();
}

// The event is raised for openings and for other kinds of window too, so just the closing of a VIP
// one is acted on. The parent check covers a node that has already been removed.
void MessageWeekTip::close(bool opened, WindowsType kind, BaseWindow*) {
    if (!opened && kind == WINDOW_VIP && getParent()) removeFromParent();
}

}  // namespace ui::vip
