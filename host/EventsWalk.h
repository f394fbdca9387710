#pragma once

#include "StepWalk.h"
#include "shared/AutoObserver.h"

// After the bag, the host walks the events and the helpers as a player would, a step every
// half second: an event's reward tier, a gift code typed and redeemed at the web hub, the helper
// hub with its sign-in week (signed from the login popup, else signed here), settings and the
// tutorial texts, logging each step and leaving a picture of each.
namespace ui::sign {
class SignWindow;
}

class EventsWalk : public StepWalk {
public:
    // A code the web hub redeems (result 0).
    static constexpr const char* kGiftCode = "GIFT00000000";

    static EventsWalk* create();
    EventsWalk() : StepWalk("events", 0) {}

private:
    Beat takeStep(int index) override;
    const char* walked() const override { return "events and helpers walked"; }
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
    bool closeTutorial();
    // The window a menu item opened, or null with the walk finished on the failure.
    template <class Window>
    Window* fromMenu(int item, const char* failure);
    shared::AutoObserver observer_;
};
