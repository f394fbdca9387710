#include "HostLoop.h"
#include "engine/Log.h"

int main(int argc, char** argv) {
    engine::setLogEcho(true);
    HostOptions options;
    if (!options.parse(argc, argv)) return 2;
    return HostLoop(options).run();
}
