#pragma once

#include "engine/Object.h"

// The timer target of the sprite-sheet manager: the deferred texture removal runs on it.
class SpriteFrameMgrImpl : public engine::Object {
public:
    void scheduleRemoveUnusedTextures(float elapsed);
    static void removeUnusedTextures();
};
