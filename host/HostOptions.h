#pragma once

#include <string>

// What the desktop host is told on its command line.
struct HostOptions {
    int width = 960;
    int height = 640;
    double seconds = 0;  // 0: run until SIGINT
    std::string dataFolder = "data/app";
    std::string writableFolder;  // empty: a fresh folder under the system's temporary folder
    bool walkStartUp = false;    // drive area list, table update and login as the scenes will

    // Parses argv; on a bad argument logs it and answers false.
    bool parse(int argc, char** argv);
};
