#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace engine {
class Image;
class Node;
class Scene;
}  // namespace engine

// The screen a gallery draws on: each picture is the whole 960 x 640 scene over the background the
// piece would have in the game, written as a PNG. A picture whose piece is one flat colour or
// leaves the screen is refused.
class GalleryScreen {
public:
    // What lies behind the pieces: the city's map behind its windows and widgets, the battle's
    // ground behind the battle's panels.
    enum class Backdrop { City, Battle };

    explicit GalleryScreen(std::string outputFolder, Backdrop behind = Backdrop::City);

    // Creates the scene with its backdrop and runs it.
    engine::Scene* start();
    // Draws the scene into folder/name.png and leaves it as it is; false when the picture has a
    // fault or could not be drawn or written.
    bool snapshot(const std::string& name);
    // The same, then clears the scene for the next picture.
    bool save(const std::string& name);
    // Takes every piece off the scene; the backdrop stays.
    void clear();
    // Another backdrop from the next picture on.
    void setBackdrop(Backdrop behind);

    // What is wrong with the picture of the pieces now on the scene, one line per fault.
    std::vector<std::string> faults();

    engine::Scene* getScene() const { return scene; }
    const std::string& getFolder() const { return folder; }
    int getWritten() const { return written; }

    // True when every pixel of the image is the same.
    static bool isFlat(const engine::Image& image);

private:
    void addBackdrop();
    // A window whose frame leaves the screen, or another piece drawing beyond it; a piece that
    // spans the whole screen (a battle scene) is a screen of its own.
    void findCutPieces(std::vector<std::string>& found);

    std::string folder;
    Backdrop backdropKind;
    engine::Scene* scene = nullptr;
    engine::Node* backdrop = nullptr;
    int written = 0;
};

// Runs each of a gallery's picture steps, also those after one that failed, so that a run reports
// every fault; true when all of them succeeded.
template <class Gallery>
bool drawEach(Gallery& gallery, std::initializer_list<bool (Gallery::*)()> steps) {
    bool ok = true;
    for (bool (Gallery::*step)() : steps) ok = (gallery.*step)() && ok;
    return ok;
}
