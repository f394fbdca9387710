#pragma once

// What the renderer's native exports do, callable without a JVM (the desktop host calls them).
// All of them run on the renderer thread, which is the engine's main thread.

// Nothing when the engine has a frame view; otherwise sets the surface size, creates the
// application object and launches it.
void rendererInit(int width, int height);
// One frame with the real time elapsed since the previous one.
void rendererFrame();
void rendererPause();
void rendererResume();
