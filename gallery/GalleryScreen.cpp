/*
 * Draws the current scene into PNG files and judges each picture before it counts as good. start()
 * makes the scene and puts a backdrop behind it, so it has to run before snapshot, save or clear,
 * which use the scene unchecked. Snapshot runs a frame, collects faults with the backdrop hidden,
 * then draws again with it shown and writes the file. Save adds clear, which empties the scene and
 * builds a new backdrop for the next picture.
 */
#include "GalleryScreen.h"

#include <cstdio>
#include <cstring>
#include <iostream>

#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "scene/main/CityMap.h"
#include "testing/DrawHooks.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"
#include "ui/BaseWindow.h"
#include "ui/TipBlock.h"

namespace {

const engine::Rect kScreen(0, 0, 960, 640);
// Wide enough for what a piece draws beyond an edge to show in it.
constexpr int kMargin = 100;
// The screen with 100 units added on each side: 1160 x 840, starting at (-100, -100).
const engine::Rect kAround(-kMargin, -kMargin, 960 + 2 * kMargin, 640 + 2 * kMargin);
// Rounding in the transforms; a frame this close to an edge still counts as inside.
constexpr float kSlack = 1.0f;
constexpr int kBehindEverything = -1000;
constexpr const char* kBattleGround = "map/game/01.pvr.ccz";

// Can return null for the battle ground when the sprite cannot be created; addBackdrop then leaves
// the scene without one.
engine::Node* makeBackdrop(GalleryScreen::Backdrop kind) {
    if (kind == GalleryScreen::Backdrop::City) return scene::main::CityMap::create();
    engine::Sprite* ground = engine::Sprite::create(kBattleGround);
    if (ground) ground->setPosition(kScreen.size.width / 2, kScreen.size.height / 2);
    return ground;
}

// A box from -0.6 to 960.4 still passes against the screen; one that ends at 961.5 does not.
bool inside(const engine::Rect& box, const engine::Rect& frame) {
    return box.minX() >= frame.minX() - kSlack && box.maxX() <= frame.maxX() + kSlack &&
           box.minY() >= frame.minY() - kSlack && box.maxY() <= frame.maxY() + kSlack;
}

// A picture of kAround with a pixel that is not transparent outside the screen.
bool drawsInMargin(const engine::Image& image) {
    const int width = image.getWidth();
    const int height = image.getHeight();
    for (int y = 0; y < height; ++y) {
        const bool inRows = y >= kMargin && y < height - kMargin;
        for (int x = 0; x < width; ++x) {
            // Jumps over the screen's own pixels: in a picture 1160 wide, x goes from 100 straight
            // to 1060, the first column of the right margin. Rows above and below the screen are
            // read in full.
            if (inRows && x == kMargin) x = width - kMargin;
            // The fourth byte of a pixel is its alpha.
            if (x < width && image.getData()[4 * (y * width + x) + 3] != 0) return true;
        }
    }
    return false;
}

std::string describe(const engine::Node* node, const engine::Rect& box) {
    char where[96];
    std::snprintf(where, sizeof where, " at (%.0f, %.0f) %.0f x %.0f", box.minX(), box.minY(), box.size.width,
                  box.size.height);
    return engine::testing::className(node) + where;
}

// The piece itself goes in front when it is a window, so a window placed directly on the scene is
// checked like a nested one.
std::vector<ui::BaseWindow*> windowsIn(engine::Node* piece) {
    std::vector<ui::BaseWindow*> windows = engine::testing::findAll<ui::BaseWindow>(piece);
    if (auto* window = dynamic_cast<ui::BaseWindow*>(piece)) windows.insert(windows.begin(), window);
    return windows;
}

}  // namespace

GalleryScreen::GalleryScreen(std::string outputFolder, Backdrop behind)
    : folder(std::move(outputFolder)), backdropKind(behind) {}

engine::Scene* GalleryScreen::start() {
    scene = engine::Scene::create();
    engine::Director::getInstance()->runScene(scene);
    addBackdrop();
    engine::testing::TestClock::runFrames(1);
    return scene;
}

// Hides the backdrop while it looks, since the backdrop's own colours would keep an empty scene
// from ever looking flat, and shows it again before returning.
std::vector<std::string> GalleryScreen::faults() {
    if (backdrop) backdrop->setVisible(false);
    std::vector<std::string> found;
    findCutPieces(found);
    engine::Image* pieces = engine::testing::drawSubtree(scene, kScreen);
    // A picture that could not be drawn is reported the same way as a flat one, ahead of the cut
    // pieces.
    if (!pieces || isFlat(*pieces)) found.insert(found.begin(), "the pieces are one flat colour");
    if (backdrop) backdrop->setVisible(true);
    return found;
}

// The file is written even when faults were found, so the bad picture can be looked at; the result
// is false all the same.
bool GalleryScreen::snapshot(const std::string& name) {
    engine::testing::TestClock::runFrames(1);
    const std::vector<std::string> found = faults();
    for (const std::string& fault : found) std::cerr << "gallery: " << name << ": " << fault << "\n";
    engine::Image* image = engine::testing::drawSubtree(scene, kScreen);
    const bool ok = image && image->saveToFile(folder + "/" + name + ".png");
    if (!ok) std::cerr << "gallery: " << name << " could not be drawn\n";
    // Counts files written, including those whose picture had a fault.
    written += ok ? 1 : 0;
    return ok && found.empty();
}

bool GalleryScreen::save(const std::string& name) {
    const bool ok = snapshot(name);
    clear();
    return ok;
}

void GalleryScreen::clear() {
    ui::TipBlock::close();
    // This takes the backdrop off too, so a new one must follow at once or the backdrop pointer
    // would refer to a removed node.
    scene->removeAllChildren();
    addBackdrop();
    engine::testing::TestClock::runFrames(1);
}

void GalleryScreen::setBackdrop(Backdrop behind) {
    backdropKind = behind;
    clear();
}

bool GalleryScreen::isFlat(const engine::Image& image) {
    const unsigned char* first = image.getData();
    for (std::size_t at = 4; at < image.getDataLength(); at += 4) {
        if (std::memcmp(first, first + at, 4) != 0) return false;
    }
    return true;
}

// The hidden backdrop is skipped by the visibility test, which is why faults hides it before
// calling this.
void GalleryScreen::findCutPieces(std::vector<std::string>& found) {
    for (engine::Node* piece : scene->getChildren()) {
        if (!piece->isVisible()) continue;
        const std::vector<ui::BaseWindow*> windows = windowsIn(piece);
        for (ui::BaseWindow* window : windows) {
            if (!window->getBackground() || !engine::testing::isEffectivelyVisible(window)) continue;
            const engine::Rect frame = engine::testing::worldBoundingBox(window->getBackground());
            if (!inside(frame, kScreen)) found.push_back(describe(window, frame) + " leaves the screen");
        }
        // Pieces with windows were judged by their frames above. The second test asks whether the
        // screen fits in the piece, so a piece covering all of it is left alone.
        if (!windows.empty() || inside(kScreen, engine::testing::worldBoundingBox(piece))) continue;
        // A bounding box need not cover what children draw, so the piece is drawn with its margin
        // and the pixels decide.
        engine::Image* drawn = engine::testing::drawSubtree(piece, kAround);
        if (drawn && drawsInMargin(*drawn)) found.push_back(engine::testing::className(piece) + " draws beyond the screen");
    }
}

void GalleryScreen::addBackdrop() {
    backdrop = makeBackdrop(backdropKind);
    if (backdrop) scene->addChild(backdrop, kBehindEverything);
}
