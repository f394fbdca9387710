/*
 * Declares the settings window, whose check boxes mirror two saved flags. The init call creates
 * the controls through the private add helpers and keeps a pointer to each one. Those pointers
 * matter later, because onMenuCheck and onMenuClick compare the sender with them to choose the
 * action.
 */
#pragma once

#include "shared/AutoObserver.h"
#include "ui/BaseWindow.h"

namespace engine {
class Object;
}
namespace ui {
class CheckBox;
}

namespace ui::help {

// Music and effects switches kept in the user settings, and the bulletin, bug and user-centre
// shortcuts.
class SettingsWindow : public BaseWindow {
public:
    // The two keys name the stored flags and are used for both reading and writing. Renaming one
    // would lose the player's earlier choice.
    static constexpr const char* kMusicKey = "enable_bg_music";
    static constexpr const char* kEffectsKey = "enable_effect_music";

    static SettingsWindow* open();
    static SettingsWindow* create();
    ~SettingsWindow() override;

    bool init() override;
    void onMenuCheck(CheckBox* box);
    void onMenuClick(engine::Object* sender);

    CheckBox* getMusicBox() const { return musicBox; }
    CheckBox* getEffectsBox() const { return effectsBox; }
    Button* getBulletinButton() const { return bulletinButton; }
    Button* getBugButton() const { return bugButton; }
    Button* getUserCenterButton() const { return userCenterButton; }

private:
    void addCaption(const char* file, float y);
    CheckBox* addSwitch(const char* caption, const char* key, float y);
    Button* addShortcut(const char* caption, const char* normal, const char* pressed, float y);

    CheckBox* musicBox = nullptr;
    CheckBox* effectsBox = nullptr;
    Button* bulletinButton = nullptr;
    Button* bugButton = nullptr;
    Button* userCenterButton = nullptr;
    shared::AutoObserver observer;
};

}  // namespace ui::help
