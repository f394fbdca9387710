#pragma once

#include <cstdint>
#include <vector>

#include "engine/Layer.h"

namespace ui {
class Button;
}

namespace ui::maze {

// The reward tiers of one maze: a button per tier step, enabled once the best step reaches it;
// a click shows the tier's rewards.
class LevelPanel : public engine::Layer {
public:
    struct Tier {
        int tag;
        unsigned step;  // the step whose rewards it shows
        unsigned need;  // the best step that enables it
        float x;
        float y;
    };

    using engine::Layer::init;
    virtual bool initWithTiers(const char* background, std::uint8_t table, const std::vector<Tier>& tiers);
    void onEnter() override;
    // Enables the tiers the best step has reached.
    void refreshInfo();
    void onTierClick(engine::Object* sender);

    const std::vector<Button*>& getButtons() const { return buttons; }

protected:
    virtual unsigned bestStep() const = 0;

private:
    std::uint8_t table = 0;
    std::vector<Tier> tiers;
    std::vector<Button*> buttons;
};

}  // namespace ui::maze
