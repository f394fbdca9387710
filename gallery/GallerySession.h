#pragma once

#include "testing/EngineFixture.h"

// The engine as the galleries draw on it: a fresh test state over the sample art and texts; the
// client's scene singletons go with it.
class GallerySession {
public:
    GallerySession();
    ~GallerySession();
    GallerySession(const GallerySession&) = delete;
    GallerySession& operator=(const GallerySession&) = delete;

private:
    engine::testing::EngineFixture engineState;
};
