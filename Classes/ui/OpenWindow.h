#pragma once

#include <concepts>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "ui/BaseWindow.h"

namespace ui {

// The one way a window reaches the running scene: every window's static open() ends in openWindow,
// which keeps the three rules of an opening:
//  - the asset gate: the packs the window needs are asked for first; while one is missing the
//    download window opens instead and this window is not built;
//  - the failed-init rule: a window whose init refuses is freed and the opening answers null;
//  - the window registry: only BaseWindow kinds open here, since a BaseWindow reports its opening
//    to the monitor's registry as its frame is set and its closing as it dies.
// Nothing is built while no scene runs. What is no BaseWindow is no window and adds itself to the
// running scene where it is shown: toasts (TipText), message, info and busy boxes (TipBox, TipInfo,
// TipBlock), effect and fly-out layers, tutorial masks and guides, the drama layer, the map's
// banners and panels, and the plain layers that only carry a window's name (the help page
// help::HelpWindow, the level-up notice upgrade::LevelUpWindow, the quest-done popup
// quest::QuestDoneWindow). They have no kind for the registry and no pack to wait for.

// The asset packs a window needs; none for the windows of the first download.
using AssetPacks = std::vector<std::string>;

namespace detail {
// True when a pack is missing; the download window is then opened.
bool assetsMissing(const AssetPacks& packs);
bool sceneRuns();
void addToRunningScene(BaseWindow* window);
}  // namespace detail

// Puts the window that build() makes on the running scene; null when a pack is missing, no scene
// runs (build() is not called then) or build() refuses.
template <class Build>
    requires std::invocable<Build&>
auto openWindow(const AssetPacks& packs, Build&& build) -> std::invoke_result_t<Build&> {
    using Window = std::remove_pointer_t<std::invoke_result_t<Build&>>;
    static_assert(std::is_base_of_v<BaseWindow, Window>, "only windows open here (see above)");
    if (detail::assetsMissing(packs) || !detail::sceneRuns()) return nullptr;
    Window* window = build();
    if (window) detail::addToRunningScene(window);
    return window;
}

// The usual opening: built by the window's own create(args...) once the packs are there.
template <class Window, class... Args>
    requires requires(Args&&... args) { Window::create(std::forward<Args>(args)...); }
Window* openWindow(const AssetPacks& packs, Args&&... args) {
    return openWindow(packs, [&] { return Window::create(std::forward<Args>(args)...); });
}

// The same for a window that needs no pack.
template <class Window, class... Args>
    requires requires(Args&&... args) { Window::create(std::forward<Args>(args)...); }
Window* openWindow(Args&&... args) {
    return openWindow<Window>(AssetPacks{}, std::forward<Args>(args)...);
}

// A window whose init has its own name: made, init(args...) run on it, freed when it refuses.
template <class Window, class Init, class... Args>
    requires std::is_member_function_pointer_v<Init>
Window* openWindow(Init init, Args&&... args) {
    return openWindow(AssetPacks{}, [&]() -> Window* {
        auto* window = new Window();
        if (!(window->*init)(std::forward<Args>(args)...)) {
            delete window;
            return nullptr;
        }
        window->autorelease();
        return window;
    });
}

}  // namespace ui
