#pragma once

#include <string>

namespace engine {
class Scene;
}

// The screen a gallery draws on: each picture is the whole scene, written as a PNG and then
// cleared for the next one.
class GalleryScreen {
public:
    explicit GalleryScreen(std::string outputFolder);

    // Creates the scene and runs it.
    engine::Scene* start();
    // Draws the scene into folder/name.png; false when it could not be drawn or written.
    bool save(const std::string& name);
    void clear();

    engine::Scene* getScene() const { return scene; }
    const std::string& getFolder() const { return folder; }
    int getWritten() const { return written; }

private:
    std::string folder;
    engine::Scene* scene = nullptr;
    int written = 0;
};
