#pragma once

#include <string>

#include "GalleryScreen.h"

// Draws the timed events and the game's helpers (the events window on the gift code and on an
// event, the magic egg and a prize-browser page, the sign-in week, the helper hub, a help page,
// settings and a tutorial topic) over a session whose services hold sample events.
class EventsGallery {
public:
    explicit EventsGallery(std::string outputFolder);

    // Every picture; false when one could not be drawn or written.
    bool writeAll();

private:
    bool events();
    bool egg();
    bool signWeek();
    bool helpers();

    bool saveScreen(const std::string& name) { return screen.save(name); }

    GalleryScreen screen;
    engine::Scene* scene = nullptr;
};
