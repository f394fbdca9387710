#pragma once

#include <string>

#include "engine/Types.h"

namespace engine {
class Image;
class Node;
class Scene;
}  // namespace engine

// Draws each widget of the UI toolkit in its main states on a headless scene and writes one PNG
// per picture, so that a person can look at them.
class UiGallery {
public:
    explicit UiGallery(std::string outputFolder);

    // Every picture; false when one could not be drawn or written.
    bool writeAll();

private:
    bool buttons();
    bool textButtons();
    bool messageBoxes();
    bool toasts();
    bool bubble();
    bool blocker();
    bool checkBoxes();
    bool tabs();
    bool layoutGrid();
    bool clippedNode();
    bool pageViewMidTurn();
    bool pageDots();
    bool pager();
    bool scrollBars();
    bool numberWheel();
    bool colourLabel();
    bool progressBar();
    bool loadingDots();
    bool textInput();
    bool avatars();
    bool itemSlots();
    bool bagPage();
    bool itemTips();
    bool banner();
    // The army nature windows at level 40 and the talents at 55, their state fed as replies.
    bool heroWindows();
    bool friendCard();
    bool addFriendsPanel();
    bool facebookPopups();
    bool battleField();
    // The settlement panel after a won and a lost battle.
    bool battleSettlement();

    // The widget alone, around its boxes.
    bool saveNode(const std::string& name, engine::Node* node);
    // The whole screen, for popups.
    bool saveScreen(const std::string& name);
    bool save(const std::string& name, engine::Image* image);
    // A part of the screen.
    bool saveArea(const std::string& name, const engine::Rect& area);
    // Takes every popup and widget off the scene before the next picture.
    void clearScene();

    std::string folder;
    engine::Scene* scene = nullptr;
    int written = 0;
};
