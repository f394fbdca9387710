#pragma once

#include <string>

#include "BagWalk.h"
#include "CityWalk.h"
#include "PictureIndex.h"
#include "SceneWalk.h"
#include "SessionPushes.h"
#include "ShopWalk.h"
#include "WalkChain.h"
#include "WindowWalk.h"
#include "dal/AccountInstance.h"
#include "shared/AutoObserver.h"
#include "shared/Retainer.h"

// The demo: a player walks the start-up through the scenes (SceneWalk); once in the main city the
// flow logs what the server sent the services at login and each service's start-state push, then
// answers the login's popups and walks the city's windows, the army and skills windows, the bag,
// friends, mail, the quests and the bounty hall, the events and the helpers, the story campaign and
// the maze, the guild, the shops and a battle, then the game modes (the story's map, an arena fight, a maze floor, the capture mode), before the walk
// leaves the city. Back on the welcome scene a second account logs in on the
// tutorial area and walks its new character's tutorial; back there again a third account logs in on
// the guide area, meets each feature guide once (GuideTourWalk), then walks the workshop and the
// hero stars.
class DemoFlow {
public:
    // The area whose game server plays a new character's tutorial (demo.sh lists it).
    static constexpr const char* kTutorialArea = "Dawn Isle";
    // The area whose game server keeps the guide account (demo.sh lists it).
    static constexpr const char* kGuideArea = "Guide Vale";

    // Writes the pictures' index into their folder.
    ~DemoFlow();
    // screenshots: the folder for a picture per step (and their index.html), or empty.
    void start(const std::string& screenshots);
    bool finished() const;

private:
    void onLoginResult(dal::AccountInstance::RC_Login result);
    void onMainCity();
    // What the server sent the services after the login.
    void logStartState();
    // Once every service has its start state: the login's popups, then the city's windows.
    void walkCity();
    void onLoginPopups(const char* outcome);
    void onCityWalked(const char* outcome);
    void onWindowsWalked(const char* outcome);
    void onBagWalked(const char* outcome);
    void onMoreWalked(const char* outcome);
    void onEventsWalked(const char* outcome);
    void onCampaignsWalked(const char* outcome);
    void onGuildWalked(const char* outcome);
    void onShopsWalked(const char* outcome);
    void onBattleWalked(const char* outcome);
    void onModesWalked(const char* outcome);
    void onTutorialEntered();
    void onGuideAreaEntered();
    void onGuideToured(const char* outcome);
    void onRoundWalked(const char* outcome);

    shared::Retainer walk_;
    SessionPushes sessionPushes_;
    WindowWalk windowWalk_;
    shared::Retainer bagWalk_;
    // friends, mail, the quests
    WalkChain moreWalks_;
    shared::Retainer eventsWalk_;
    shared::Retainer shopWalk_;
    shared::Retainer campaignWalk_;
    shared::Retainer loginPopupsWalk_;
    shared::Retainer guildWalk_;
    shared::Retainer battleWalk_;
    WalkChain modeWalks_;
    shared::Retainer noviceWalk_;
    shared::Retainer guideTourWalk_;
    // the workshop, the hero stars
    WalkChain guideAreaWalks_;
    std::string screenshots_;
    PictureIndex pictures_;
    shared::AutoObserver observer_;
};
