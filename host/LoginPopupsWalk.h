#pragma once

#include "StepWalk.h"

namespace ui {
class Scale9Button;
}
namespace ui::sign {
class SignWindow;
}

// On entering the city the player answers the popups the login queued before anything else (a
// window on the screen hides the city's menu and its prompts): signs today in the sign-in popup
// by taps, waits for the server's week, closes it, then reads and closes what the popup queue
// shows next (the bulletins), leaving a picture of each.
class LoginPopupsWalk : public StepWalk {
public:
    // The queue shows its first popup within a second or two of the city.
    static constexpr float kPopupWaitSeconds = 5;
    static constexpr float kQueueWaitSeconds = 15;

    static LoginPopupsWalk* create();
    LoginPopupsWalk() : StepWalk("login", 0) {}

    // The day's enabled sign button of the week, scrolled into view, or null.
    static ui::Scale9Button* todaysSignButton(ui::sign::SignWindow* window);

private:
    Beat takeStep(int index) override;
    const char* walked() const override { return "login popups answered"; }
    bool signInPopup();
    bool afterSigned();
    bool closeFollowing();

    bool noPopup_ = false;
};
