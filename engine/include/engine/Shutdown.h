#pragma once

namespace engine {

// Destroys the engine's own singletons, last thing at exit: after Director::end has torn the
// scenes down and the host has destroyed the application object. The director (dispatchers,
// pool) goes first, then the HTTP client, whose abandoned requests let go of what they held,
// then audio, the caches from animations down to textures, the settings and last the files.
// Safe to call when some or all of them were never made.
void shutdownEngine();

}  // namespace engine
