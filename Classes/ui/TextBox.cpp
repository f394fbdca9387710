/*
 * Shows a text entry dialog over the running scene and reports the confirmed text. create() builds
 * the dialog and adds it to the scene, and the owner then sets textHandler on the returned
 * pointer. Cancel removes the dialog without calling the handler, while confirm passes on the text
 * and removes nothing.
 */
#include "ui/TextBox.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/NineSlice.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "ui/Scale9Button.h"

namespace ui {

namespace {

constexpr const char* kInputFrame = "ui/common/textbox_input_bg.png";

}  // namespace

TextBox* TextBox::create() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (running == nullptr) {
        engine::log("text box: no running scene, not shown");
        return nullptr;
    }
    TextBox* dialog = engine::createAutoreleased<TextBox>();
    if (dialog) running->addChild(dialog);
    return dialog;
}

bool TextBox::init() {
    // The common frames must be loaded before the sprites below look them up by name.
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    if (!engine::Layer::init()) return false;
    const engine::Size screen = engine::Director::getInstance()->getWindowSize();
    setContentSize(screen);
    // With the layer at the screen's centre, the children's positions count from there: the title
    // is 80 above it, the buttons 80 below.
    setPosition(screen.width / 2, screen.height / 2);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);

    engine::Sprite* background = engine::Sprite::createWithFrameName("ui/common/textbox_bg.png");
    // The same frame is used twice: this sprite is shown and gives the input its size, while the
    // slice becomes the edit box's own background.
    engine::Sprite* inputBackground = engine::Sprite::createWithFrameName(kInputFrame);
    engine::NineSlice* inputSlice = engine::NineSlice::createWithFrameName(kInputFrame);
    if (background == nullptr || inputBackground == nullptr || inputSlice == nullptr) return false;
    addChild(background);
    engine::Label* title = engine::Label::create(GameUtils::getLocalizedString("text_input_title"), "HelveticaNeue", 20);
    title->setPositionY(80);
    addChild(title);
    addChild(inputBackground);

    editBox = engine::EditBox::create(inputBackground->getContentSize(), inputSlice);
    editBox->setDelegate(this);
    editBox->setTouchPriority(kTouchPriority);
    editBox->setMaxLength(kMaxCharacters);
    editBox->setInputMode(engine::EditBoxInputMode::SingleLine);
    editBox->setReturnType(engine::EditBoxReturnType::Send);
    addChild(editBox);

    cancelTextButton = Scale9Button::create(GameUtils::getLocalizedString("btn.cancel"),
                                            shared::bind(&TextBox::onButtonClick, this), SCALE9_BUTTON_NORMAL);
    confirmTextButton = Scale9Button::create(GameUtils::getLocalizedString("btn.confirm"),
                                             shared::bind(&TextBox::onButtonClick, this), SCALE9_BUTTON_NORMAL);
    if (cancelTextButton == nullptr || confirmTextButton == nullptr) return false;
    cancelTextButton->setPosition(-100, -80);
    confirmTextButton->setPosition(100, -80);
    addChild(cancelTextButton);
    addChild(confirmTextButton);
    return true;
}

// Claiming each touch that arrives here keeps it from what lies under the dialog.
bool TextBox::onTouchBegan(engine::Touch*, engine::TouchEvent*) { return true; }

// The keyboard's send key does not submit; the text goes out through the confirm button.
void TextBox::editBoxReturn(engine::EditBox*) {}

void TextBox::onButtonClick(engine::Object* sender) {
    if (sender == cancelTextButton) {
        // This may destroy the dialog, so the handler returns at once without touching members.
        removeFromParent();
        return;
    }
    // Both buttons share this handler, so any sender but cancel counts as confirm. The text is
    // passed as typed, even when empty, so checking it is up to the owner.
    textHandler(editBox->getText());
}

}  // namespace ui
