#pragma once

#include <string>

#include "GalleryScreen.h"

// Draws the campaigns (the story window's first chapter, the maze window and its coin shop) over a
// session at a sample character's level.
class CampaignGallery {
public:
    explicit CampaignGallery(std::string outputFolder);

    // Every picture; false when one could not be drawn or written.
    bool writeAll();

private:
    bool story();
    bool maze();

    bool saveScreen(const std::string& name) { return screen.save(name); }

    GalleryScreen screen;
    engine::Scene* scene = nullptr;
};
