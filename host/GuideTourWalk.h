#pragma once

#include <cstddef>
#include <string>

#include "engine/Object.h"
#include "engine/Types.h"
#include "shared/Retainer.h"
#include "shared/function.h"

namespace ui::weaknovice {
class WeakNoviceBase;
}

// The guide account's tour: one feature guide after the other is raised the way the game raises it
// (a quest newly listed or a level notice sent by the guide server, a card, a window, or shown
// directly for the guides no trigger creates) and tapped through its holes by the engine's touch
// dispatch, a picture per step when asked and one logged outcome per guide. A guide that does not
// show, or stays on one step, for kStallSeconds is logged and left, so the tour always ends; one
// that ends in its own show (its type has no quest) is logged as such at once.
class GuideTourWalk : public engine::Object {
public:
    using Done = shared::function<void(const char*)>;
    static constexpr float kLookInterval = 0.3f;
    // After a tap the screen gets this long to answer before the next one.
    static constexpr float kTapPause = 0.9f;
    static constexpr float kStallSeconds = 20;
    // demo.sh sends the rest of a line starting so to the guide account's game server.
    static constexpr const char* kServerCommand = "demo: please tell the guide server: ";

    static GuideTourWalk* create();
    // screenshots: the folder for a picture per step, or empty. Done is called once with the outcome.
    void start(const std::string& screenshots, const Done& done);

private:
    void look(float dt);
    // Before the first guide: the login's popups (a level gift, the sign-in) are closed until the
    // popup queue the quest guides start from is free.
    void settle();
    void raiseNext();
    void walkGuide(ui::weaknovice::WeakNoviceBase* guide);
    // One tap on the guide's hole, its card or its bubble.
    void tapThrough(ui::weaknovice::WeakNoviceBase* guide);
    static engine::Point holeCentre(ui::weaknovice::WeakNoviceBase* guide);
    void endGuide(const char* outcome, bool walked);
    void picture();
    void finish();

    std::string screenshots_;
    std::size_t index_ = 0;
    bool settled_ = false;
    bool raised_ = false;
    bool seen_ = false;
    engine::Point hole_;
    int steps_ = 0;
    int walked_ = 0;
    int endedInShow_ = 0;
    float waited_ = 0;
    float pause_ = 0;
    shared::Retainer held_;
    Done done_;
};
