#pragma once

#include <string>

#include "GalleryScreen.h"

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
    // The bag's screens (BagGallery).
    bool bagScreens();
    bool battleField();
    // The settlement panel after a won and a lost battle.
    bool battleSettlement();

    // The screen as it is, the widgets staying for their next state.
    bool saveScreen(const std::string& name) { return screen.snapshot(name); }
    // Takes every popup and widget off the scene before the next picture.
    void clearScene() { screen.clear(); }

    GalleryScreen screen;
    engine::Scene* scene = nullptr;
};
