/*
 * Builds the sign-in window: background, title, a bar with two captions and the record list. The
 * optional SignMessage is retained before any step that can fail, and both onExit and the
 * destructor report it finished, so a window that fails to build or is dropped early still answers
 * its opener. The destructor has to finish the message before it releases it.
 */
#include "ui/sign/SignWindow.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"
#include "ui/sign/SignMessage.h"
#include "ui/sign/SignRecordList.h"

namespace ui::sign {

namespace {

// x counts from the bar's centre; adding half the width turns it into the bar's corner-based
// coordinates, so on a bar 800 wide -310 lands at 90.
void addBarLabel(engine::Node* bar, const char* key, float x) {
    engine::Label* label = engine::Label::create(GameUtils::getLocalizedString(key), "HelveticaNeue", 18);
    label->setPosition(x + bar->getContentSize().width / 2, bar->getContentSize().height / 2);
    bar->addChild(label);
}

}  // namespace

SignWindow* SignWindow::open(SignMessage* message) {
    return openWindow<SignWindow>(&SignWindow::initWithMessage, message);
}

SignWindow::~SignWindow() {
    // Destroyed without its exit: the popup queue must still move on.
    finishMessage();
    if (message) message->release();
}

bool SignWindow::initWithMessage(SignMessage* opener) {
    message = opener;
    if (message) message->retain();
    windowsType = WINDOW_SIGN;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_SIGN);
    if (!initWithBackground(FrameSprite::create("ui/common/window_2.png"), true, 32, 57)) return false;
    engine::Sprite* title = FrameSprite::create("ui/sign/title.png");
    title->setPositionY(background->getContentSize().height / 2 - 36);
    addChild(title);
    layoutUI();
    return true;
}

void SignWindow::layoutUI() {
    engine::Sprite* bar = FrameSprite::create("ui/sign/title_bar_bg.png");
    bar->setPosition(0, 200);
    addChild(bar);
    addBarLabel(bar, "sign.accumulate.days", -310);
    addBarLabel(bar, "sign.accumulate.rewards", -90);
    recordList = SignRecordList::create();
    // Without a list the window still opens, and getRecordList returns null.
    if (!recordList) return;
    recordList->setPosition(0, -40);
    addChild(recordList);
}

void SignWindow::onExit() {
    BaseWindow::onExit();
    finishMessage();
}

void SignWindow::finishMessage() {
    if (message) message->finish();
}

}  // namespace ui::sign
