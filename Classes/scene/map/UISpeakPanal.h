#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {
class Label;
class NineSlice;
}  // namespace engine

namespace scene::map {

// The speech bubble over a monster's or NPC's head.
class UISpeakPanal : public engine::Node {
public:
    static UISpeakPanal* create();
    bool init() override;
    // Shows the text for the given seconds.
    void speak(const std::string& text, float seconds);
    void delayHide(float dt);

    engine::Label* getLabel() const { return label; }
    engine::NineSlice* getBackground() const { return background; }

private:
    engine::NineSlice* background = nullptr;
    engine::Label* label = nullptr;
};

}  // namespace scene::map
