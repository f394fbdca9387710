#pragma once

#include <string>

#include "GalleryScreen.h"

// Draws the city's economy windows (cooldown list, tax, building upgrades, technology, the guild
// battle's ranking, inspire and history windows, the guild's building upgrade and the asset-pack
// download window) over a session whose services hold a small sample city.
class CityGallery {
public:
    explicit CityGallery(std::string outputFolder);

    // Every picture; false when one could not be drawn or written.
    bool writeAll();

private:
    bool cooldownRows();
    bool imposeWaiting();
    bool technology();
    bool upgrade();
    bool guildStory();
    bool guildUpgrade();
    bool download();

    bool saveScreen(const std::string& name) { return screen.save(name); }

    GalleryScreen screen;
    engine::Scene* scene = nullptr;
};
