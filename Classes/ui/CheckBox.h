/*
 * Declares a check box that owns a checked flag and an enabled flag and mirrors them onto two
 * child buttons. Clicks come in through onButtonClick, while code changes the state through
 * setChecked; both end in showState.
 */
#pragma once

#include "engine/Node.h"
#include "shared/function.h"

namespace engine {
class Sprite;
}

namespace ui {

class Button;

// A two-state toggle of two buttons; every click toggles and then tells the handler.
class CheckBox : public engine::Node {
public:
    using ChangeHandler = shared::function<void(CheckBox*)>;

    static CheckBox* create(engine::Sprite* uncheckedNormal, engine::Sprite* uncheckedPressed,
                            engine::Sprite* uncheckedDisabled, engine::Sprite* checkedNormal,
                            engine::Sprite* checkedPressed, engine::Sprite* checkedDisabled,
                            const ChangeHandler& handler);
    static CheckBox* create(engine::Sprite* uncheckedNormal, engine::Sprite* uncheckedPressed,
                            engine::Sprite* checkedNormal, engine::Sprite* checkedPressed, const ChangeHandler& handler);
    // The common skins, or the second set with the flag.
    static CheckBox* create(const ChangeHandler& handler, bool alternativeSkin);

    // Must succeed before the priority, state or enabled setters are used, because it creates the
    // buttons they write to.
    virtual bool initWithImage(engine::Sprite* uncheckedNormal, engine::Sprite* uncheckedPressed,
                               engine::Sprite* uncheckedDisabled, engine::Sprite* checkedNormal,
                               engine::Sprite* checkedPressed, engine::Sprite* checkedDisabled,
                               const ChangeHandler& handler);
    virtual int getTouchPriority() const;
    virtual void setTouchPriority(int priority);
    virtual bool isChecked() const { return checked; }
    // Never calls the handler.
    virtual void setChecked(bool on);
    virtual bool isEnabled() const { return enabled; }
    virtual void setEnabled(bool on);
    // Bound as the click handler of both buttons; the sender must be one of them, as any sender
    // but the unchecked button clears the box.
    virtual void onButtonClick(engine::Object* sender);

    Button* getCheckedButton() const { return checkedButton; }
    Button* getUncheckedButton() const { return uncheckedButton; }

private:
    void showState();

    bool checked = false;
    bool enabled = true;
    // Both pointers are null until initWithImage has created the buttons.
    Button* checkedButton = nullptr;
    Button* uncheckedButton = nullptr;
    // May be empty; a click then just changes the state.
    ChangeHandler changeHandler;
};

}  // namespace ui
