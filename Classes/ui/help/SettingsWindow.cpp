/*
 * Lets the player switch music and effects on or off and reach three shortcuts. The init call
 * builds five rows from a caption and either a check box or a button. The boxes take their first
 * state from the saved settings, and a change is saved and applied to the audio at once. Boxes
 * share one handler and buttons another, and each handler tells its senders apart by comparing
 * pointers with the members.
 */
#include "ui/help/SettingsWindow.h"

#include "GameUtils.h"
#include "SDKInterface.h"
#include "SpriteFrameMgr.h"
#include "engine/Audio.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ClickSound.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"
#include "ui/TipText.h"
#include "ui/bag/BagArt.h"
#include "ui/bulletin/BulletinWindow.h"

namespace ui::help {

namespace {

// Captions start at this x because they are anchored on their left edge, so texts of different
// width line up.
constexpr float kCaptionX = -160;
constexpr float kControlX = 120;

}  // namespace

SettingsWindow* SettingsWindow::open() { return openWindow<SettingsWindow>(); }

SettingsWindow* SettingsWindow::create() { return engine::createAutoreleased<SettingsWindow>(); }

SettingsWindow::~SettingsWindow() = default;

bool SettingsWindow::init() {
    windowsType = WINDOW_SETTINGS;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_HELP);
    if (!initWithBackground(FrameSprite::create("ui/help/settings/window.png"), true, 22, 46)) return false;
    engine::Sprite* title = FrameSprite::create("ui/help/settings/title.png");
    title->setPositionY(background->getContentSize().height / 2 - 36);
    addChild(title);
    // The five rows stand 71 apart, from 120 down to -164; a further row at the same step would go
    // to -235.
    musicBox = addSwitch("ui/help/settings/txt_bg_music.png", kMusicKey, 120);
    effectsBox = addSwitch("ui/help/settings/txt_effect_music.png", kEffectsKey, 49);
    bulletinButton = addShortcut("ui/help/settings/txt_bulletin.png", "ui/help/settings/icon_bulletin_n.png",
                                 "ui/help/settings/icon_bulletin_p.png", -22);
    bugButton = addShortcut("ui/help/settings/txt_bug.png", "ui/help/settings/icon_bug_n.png",
                            "ui/help/settings/icon_bug_p.png", -93);
    // The same picture serves for the normal and the pressed state of this button.
    userCenterButton = addShortcut("ui/help/settings/txt_ucenter.png", "ui/help/settings/icon_ucenter_n.png",
                                   "ui/help/settings/icon_ucenter_n.png", -164);
    return true;
}

void SettingsWindow::addCaption(const char* file, float y) {
    engine::Sprite* caption = FrameSprite::create(file);
    caption->setAnchorPoint(engine::Point(0, 0.5f));
    caption->setPosition(kCaptionX, y);
    addChild(caption);
}

CheckBox* SettingsWindow::addSwitch(const char* caption, const char* key, float y) {
    addCaption(caption, y);
    CheckBox* box = CheckBox::create(CheckBox::ChangeHandler(shared::bind(&SettingsWindow::onMenuCheck, this)), true);
    // The saved value sets the box, so a reopened window shows the last choice.
    box->setChecked(engine::Settings::getInstance()->getBool(key));
    box->setPosition(kControlX, y);
    addChild(box);
    return box;
}

Button* SettingsWindow::addShortcut(const char* caption, const char* normal, const char* pressed, float y) {
    addCaption(caption, y);
    Button* button = Button::create(FrameSprite::create(normal), FrameSprite::create(pressed),
                                    Button::Handler(shared::bind(&SettingsWindow::onMenuClick, this)));
    button->setPosition(kControlX, y);
    addChild(button);
    return button;
}

void SettingsWindow::onMenuCheck(CheckBox* box) {
    const bool on = box->isChecked();
    engine::Settings* settings = engine::Settings::getInstance();
    engine::Audio* audio = engine::Audio::getInstance();
    if (box == musicBox) {
        settings->setBool(kMusicKey, on);
        // Flushing at once stores the choice now instead of leaving it to a later flush.
        settings->flush();
        // Switching off sets the volume to 0 and does not stop the music. Switching on restores
        // full volume and also resumes music that may have been paused.
        audio->setMusicVolume(on ? 1.0f : 0.0f);
        if (on) audio->resumeMusic();
    } else if (box == effectsBox) {
        settings->setBool(kEffectsKey, on);
        settings->flush();
        audio->setEffectsVolume(on ? 1.0f : 0.0f);
        if (on) audio->resumeAllEffects();
    }
    // Played after the new effects volume is set, so the click follows the choice just made.
    playClickSound();
}

// None of the shortcuts closes this window. The user centre needs an SDK instance; without one the
// click just makes its sound.
void SettingsWindow::onMenuClick(engine::Object* sender) {
    if (sender == bulletinButton) bulletin::BulletinWindow::open(nullptr);
    else if (sender == bugButton) TipText::show(GameUtils::getLocalizedString("bug_temp_tip"), 30, 1.8f, 0.6f);
    else if (sender == userCenterButton && sdkInstance()) sdkInstance()->switchToUserCenterView();
    playClickSound();
}

}  // namespace ui::help
