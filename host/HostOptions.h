#pragma once

#include <string>

// What the desktop host is told on its command line.
struct HostOptions {
    int width = 960;
    int height = 640;
    double seconds = 0;  // 0: run until SIGINT
    std::string dataFolder = "data/app";
    std::string writableFolder;  // empty: a fresh folder under the system's temporary folder
    bool walkStartUp = false;    // a player walks the start-up through the scenes
    bool realTime = false;       // frames at the real pace even while no peer is awaited
    std::string screenshotFolder;  // non-empty: a picture of the screen at each step of the walk
    bool strictResources = false;  // every missed resource is an error: listed at the end, exit status 1

    // Parses argv; on a bad argument logs it and answers false.
    bool parse(int argc, char** argv);
};
