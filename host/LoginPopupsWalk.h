#pragma once

#include <string>

#include "engine/Node.h"
#include "shared/function.h"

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
class LoginPopupsWalk : public engine::Node {
public:
    using Done = shared::function<void(const char*)>;
    static constexpr float kStepSeconds = 0.5f;
    // The queue shows its first popup within a second or two of the city.
    static constexpr float kPopupWaitSeconds = 5;
    static constexpr float kQueueWaitSeconds = 15;

    static LoginPopupsWalk* create();
    // screenshots: the folder for a picture per step, or empty. Done is called once with the outcome.
    void start(const std::string& screenshots, const Done& done);

    // The day's enabled sign button of the week, scrolled into view, or null.
    static ui::Scale9Button* todaysSignButton(ui::sign::SignWindow* window);

private:
    void step(float dt);
    bool signInPopup();
    bool afterSigned();
    bool closeFollowing();
    void picture(const char* name);
    void finish(const char* outcome);

    std::string screenshots_;
    Done done_;
    int next_ = 0;
    int pictures_ = 0;
    float waited_ = 0;
};
