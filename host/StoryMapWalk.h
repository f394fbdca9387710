#pragma once

#include "ModeWalk.h"
#include "engine/Types.h"

// The world map's story by touches: the attack of a stage's window (confirmed) enters its map;
// the entry dialogues are tapped through, a touch on the ground walks the player, the wolf touched
// speaks and fights (its first fight is lost: back on the map its advice panel is closed), the
// prize box's contents are taken into the bag, and the exit, confirmed, leads back to the city.
// Each step leaves a picture.
class StoryMapWalk : public ModeWalk {
public:
    static StoryMapWalk* create();
    StoryMapWalk() : ModeWalk("story_map") {}

private:
    Beat takeStep(int index) override;
    const char* walked() const override { return "story map walked"; }
    bool attackStage();
    bool onMap();
    bool talkThrough();
    bool walk();
    bool afterWalk();
    bool touchWolf();
    bool elderSpeaks();
    bool backOnMap();
    bool openBox();
    bool takeBox();
    bool afterBox();

    engine::Point start_;
    bool elderPictured_ = false;
};
