#pragma once

#include <string>

#include "engine/Node.h"
#include "shared/AutoObserver.h"
#include "shared/function.h"

// After the bag, the host walks the events and the helpers as a player would, a step every
// half second: an event's reward tier, a gift code typed and redeemed at the web hub, the helper
// hub with its sign-in week (signed from the login popup, else signed here), settings and the
// tutorial texts, logging each step and leaving a picture of each.
namespace ui::sign {
class SignWindow;
}

class EventsWalk : public engine::Node {
public:
    using Done = shared::function<void(const char*)>;
    // A code the web hub redeems (result 0).
    static constexpr const char* kGiftCode = "GIFT00000000";

    static EventsWalk* create();
    // screenshots: the folder for a picture per step, or empty. Done is called once with the outcome.
    void start(const std::string& screenshots, const Done& done);

private:
    void step(float dt);
    // Presses today's sign button of the window, if any, and leaves a picture.
    void signDay(ui::sign::SignWindow* window, const char* where, const char* name);
    // Once the server answered the sign-in: its week logged, the window closed.
    bool logSigned();
    bool afterHubSign();
    bool openEvents();
    bool takeTier();
    bool logTier();
    bool typeGiftCode();
    bool logGiftCode();
    bool openHub();
    bool openSettings();
    bool openTutorial();
    // The window a menu item opened, or null with the walk finished on the failure.
    template <class Window>
    Window* fromMenu(int item, const char* failure);
    // The picture of the screen as it stands, folder/events-NN-name.png.
    void picture(const char* name);
    void finish(const char* outcome);

    std::string screenshots_;
    Done done_;
    int next_ = 0;
    int pictures_ = 0;
    shared::AutoObserver observer_;
};
