#include <malloc.h>

#include "HostLoop.h"
#include "engine/Log.h"

namespace {
// Pictures' pixels are large and come and go with the windows; from this size on, blocks come
// straight from the system and go back to it when freed (glibc's own threshold rises with every
// large block freed, which keeps later pictures in a heap that never shrinks).
constexpr int kOwnMappingFrom = 256 * 1024;
}  // namespace

int main(int argc, char** argv) {
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
    engine::setLogEcho(true);
    // Every line goes to standard output; nothing here reads them back.
    engine::logcapture::setEnabled(false);
    HostOptions options;
    if (!options.parse(argc, argv)) return 2;
    return HostLoop(options).run();
}
