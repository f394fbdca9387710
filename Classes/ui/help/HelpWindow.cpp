/*
 * Shows a single help page on top of the running scene until its OK button is clicked. The open
 * call creates the page and hands it to the scene. Entering the scene registers the touch handler
 * and builds the picture, title and button; leaving it removes the handler. The help number alone
 * selects both the picture and the title text.
 */
#include "ui/help/HelpWindow.h"

#include <string>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "ui/BaseWindow.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/FrameSprite.h"
#include "ui/bag/BagArt.h"

namespace ui::help {

HelpWindow* HelpWindow::open(HelpType type) {
    // A plain layer, not a window: it has no kind for the registry and adds itself.
    auto* page = new HelpWindow();
    if (!page->initWithType(type)) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    // With no running scene nothing retains the page, so the autorelease pool frees it and the
    // caller gets null.
    if (!running) return nullptr;
    running->addChild(page);
    return page;
}

HelpWindow::~HelpWindow() = default;

bool HelpWindow::initWithType(HelpType type) {
    if (!engine::Layer::init()) return false;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_HELP);
    helpType = type;
    return true;
}

void HelpWindow::onEnter() {
    engine::Layer::onEnter();
    // Registered as swallowing, and onTouchBegan claims each touch, so handlers that come later in
    // the dispatcher's order get none. The matching removal is in onExit.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, BaseWindow::kTouchPriority, true);
    const engine::Size screen = engine::Director::getInstance()->getWindowSize();
    setPosition(screen.width / 2, screen.height / 2);
    // The button doubles as the sign that the page is built, so entering again does not add a
    // second set of children.
    if (!okButton) buildPage();
}

void HelpWindow::onExit() {
    engine::Director::getInstance()->getTouchDispatcher()->removeHandler(this);
    engine::Layer::onExit();
}

bool HelpWindow::onTouchBegan(engine::Touch*, engine::TouchEvent*) { return true; }

void HelpWindow::buildPage() {
    addChild(FrameSprite::create("ui/help/bg.png"));
    // The number goes into both names: HELP_ENERGY, 17, gives text_17.png and the key
    // help.title_17.
    const unsigned number = unsigned(helpType);
    addChild(FrameSprite::create("ui/help/text_" + std::to_string(number) + ".png"));
    const std::string titleKey = "help.title_" + std::to_string(number);
    titleLabel = engine::Label::create(GameUtils::getLocalizedString(titleKey.c_str()), "HelveticaNeue-Bold", 24);
    titleLabel->setPosition(0, 155);
    addChild(titleLabel);
    okButton = Button::create(FrameSprite::create("ui/help/btn_confirm_n.png"),
                              FrameSprite::create("ui/help/btn_confirm_p.png"),
                              Button::Handler(shared::bind(&HelpWindow::onMenuClick, this)));
    okButton->setPosition(0, -128);
    addChild(okButton);
}

void HelpWindow::onMenuClick(engine::Object*) {
    // The sound first: removing the page may free it.
    playClickSound();
    removeFromParent();
}

}  // namespace ui::help
