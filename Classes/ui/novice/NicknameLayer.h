#pragma once

#include "engine/Layer.h"

namespace ui::novice {

// The nickname entry layer; so far it only logs that it was asked to show.
class NicknameLayer : public engine::Layer {
public:
    static NicknameLayer* create();
    // With rename the layer changes an existing nickname.
    void show(bool rename);
};

}  // namespace ui::novice
