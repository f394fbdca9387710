/*
 * Fills the host's options from the command line in one pass from left to right. Switches are
 * matched first and take one argument; the other options take the argument after them as their
 * value. The first bad argument stops the parse, with the options before it already stored, so the
 * result has to be checked before they are used.
 */
#include "HostOptions.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/Log.h"

namespace {

bool parseSize(const char* text, int& width, int& height) {
    // Both numbers must be read and be positive: "960x640" passes, "960" yields one number and
    // "0x640" a zero width, so both are refused.
    return std::sscanf(text, "%dx%d", &width, &height) == 2 && width > 0 && height > 0;
}

}  // namespace

bool HostOptions::parse(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const char* flag = argv[i];
        if (std::strcmp(flag, "--start-up") == 0) {
            walkStartUp = true;
            continue;
        }
        if (std::strcmp(flag, "--real-time") == 0) {
            realTime = true;
            continue;
        }
        if (std::strcmp(flag, "--strict-resources") == 0) {
            strictResources = true;
            continue;
        }
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (!value) {
            engine::log("host: %s needs a value", flag);
            return false;
        }
        // Steps over the value, so that in "--size 960x640 --start-up" the next turn reads
        // "--start-up".
        ++i;
        if (std::strcmp(flag, "--size") == 0) {
            if (!parseSize(value, width, height)) {
                engine::log("host: bad --size %s (want WxH)", value);
                return false;
            }
        } else if (std::strcmp(flag, "--seconds") == 0) {
            seconds = std::atof(value);
        } else if (std::strcmp(flag, "--data") == 0) {
            dataFolder = value;
        } else if (std::strcmp(flag, "--writable") == 0) {
            writableFolder = value;
        } else if (std::strcmp(flag, "--screenshots") == 0) {
            screenshotFolder = value;
            std::error_code failed;
            // The error_code form reports a failure instead of throwing: it is logged and the
            // parse goes on, since the run can do without pictures.
            std::filesystem::create_directories(screenshotFolder, failed);
            if (failed) engine::log("host: cannot make the screenshot folder %s: %s", value, failed.message().c_str());
        } else {
            engine::log("host: unknown option %s", flag);
            return false;
        }
    }
    return true;
}
