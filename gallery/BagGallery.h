#pragma once

#include <functional>
#include <string>

namespace engine {
class Scene;
}

// The bag screens on the gallery's scene, with a sample character and bag: the three tabs and
// selling mode, an item tip, the sell and use windows, another player's window, the
// better-equipment prompt and the drop list.
class BagGallery {
public:
    using Save = std::function<bool(const std::string&)>;

    BagGallery(engine::Scene& scene, Save saveScreen, std::function<void()> clearScene);
    bool writeAll();

private:
    bool bagTabs();
    bool tipAndStackWindows();
    bool playerWindow();
    bool prompt();
    bool dropList();
    void fillBag();

    engine::Scene& scene;
    Save saveScreen;
    std::function<void()> clearScene;
};
