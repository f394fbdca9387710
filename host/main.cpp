#include "engine/Log.h"

int main() {
    engine::setLogEcho(true);
    engine::log("host: nothing to run yet");
    return 0;
}
