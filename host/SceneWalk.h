#pragma once

#include <deque>
#include <string>

#include "engine/Object.h"
#include "PictureIndex.h"
#include "testing/NodeQueries.h"
#include "shared/function.h"

// The demo's player: looks at the running scene a few times a second and taps through the
// start-up by the engine's touch dispatch, from the account choice to the main city; then it asks
// for the game server to drop the connection and taps the alert back to the welcome scene, where
// the walk ends the application, or, while later rounds are set, logs in again on the next area.
class SceneWalk : public engine::Object {
public:
    static constexpr float kLookInterval = 0.3f;
    // Game seconds the notices may take to show once the hub has answered.
    static constexpr float kNoticeSeconds = 3;
    // The line that demo.sh answers by closing the game server's connection.
    static constexpr const char* kDropRequest = "demo: please drop the connection";

    static SceneWalk* create();
    // inCity: called once the main city is reached.
    void start(const shared::function<void()>& inCity);
    bool finished() const { return step_ == Step::Done; }
    // The city may be left (the connection dropped) from now on.
    void leaveCity() { mayLeaveCity_ = true; }
    // Adds a round: back on the welcome scene the walk logs in again, choosing that area (kept out
    // of the first round), instead of ending; rounds go in the order added.
    // entered is called once that login has entered a scene (the tutorial map or the city).
    void thenArea(const std::string& area, const shared::function<void()>& entered) {
        rounds_.push_back(Round{area, entered});
    }
    // Each step then leaves folder/NN-name.png, the screen as it stands.
    void setScreenshotFolder(const std::string& folder) { screenshots_ = folder; }
    // The running scene drawn at the window's size into path; false when it cannot be written.
    // Each picture written goes into the index set, if any, with the last "demo:" log line.
    static bool saveScreen(const std::string& path);
    // folder/PREFIX-NN-name.png, the screen as it stands; one that cannot be written is logged.
    static void saveNumbered(const std::string& folder, const char* prefix, int number, const char* name);
    // null: pictures go into no index.
    static void recordInto(PictureIndex* index) { index_ = index; }
    // Where the walks tap: the window's middle, and a node's content middle on the screen.
    static engine::Point screenCentre();
    static engine::Point centreOf(const engine::Node* node);
    // The running scene's first node of that kind, when it shows.
    template <class T>
    static T* shown() {
        T* node = engine::testing::findByType<T>(engine::testing::runningScene());
        return node && engine::testing::isEffectivelyVisible(node) ? node : nullptr;
    }

private:
    enum class Step { Account, Notice, OpenAreas, PickArea, Start, Register, Swipe, Registered, Registering, Assets, MainCity, Alert, Welcome, Done };

    void look(float dt);
    // Moves on, logging what was done.
    void next(Step step, const char* name, const std::string& what);
    struct Round {
        std::string area;
        shared::function<void()> entered;
    };

    // The chosen area, else the first open one that no later round chooses.
    bool tapOpenArea();
    bool laterRoundsArea(const std::string& area) const;
    void nextRound();
    static bool entered();

    static inline PictureIndex* index_ = nullptr;
    shared::function<void()> inCity_;
    std::string area_;
    std::deque<Round> rounds_;
    std::string screenshots_;
    int pictures_ = 0;
    Step step_ = Step::Account;
    float waited_ = 0;
    bool mayLeaveCity_ = false;
    // The round's loading scene has its picture.
    bool loadingPictured_ = false;
};
