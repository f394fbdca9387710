#pragma once

namespace scene {

// The city and map scene layers that carry the main menu; the running scene's child with tag 2005.
class MainMenuContainer {
public:
    static constexpr int kTag = 2005;

    virtual ~MainMenuContainer() = default;
    // Hides the menu and what lies under windows.
    virtual void clearScene() = 0;
    virtual void resumeScene() = 0;
};

}  // namespace scene
