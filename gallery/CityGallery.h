#pragma once

#include <string>

namespace engine {
class Scene;
}

// Draws the city's economy windows (cooldown list, tax, building upgrades, technology, the guild
// battle's ranking, inspire and history windows and the asset-pack download window) over a
// session whose services hold a small sample city.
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
    bool download();

    bool saveScreen(const std::string& name);
    void clearScene();

    std::string folder;
    engine::Scene* scene = nullptr;
    int written = 0;
};
