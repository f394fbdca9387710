/*
 * Builds one button per tier and links it to its tier by tag. Entering the scene compares the
 * subclass's best step with each tier's need, and a click opens the tips for the matching tier's
 * step.
 */
#include "ui/maze/LevelPanel.h"

#include <string>

#include "engine/Sprite.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/FrameSprite.h"
#include "ui/TipInfo.h"
#include "ui/maze/LevelTips.h"

namespace ui::maze {

namespace {

// The tier plate with the step's picture over it, in its normal ("n") or disabled ("d") skin.
engine::Sprite* tierImage(unsigned step, const char* skin) {
    engine::Sprite* plate = FrameSprite::create(std::string("ui/maze/lvl_title_") + skin + ".png");
    engine::Sprite* picture = FrameSprite::create("ui/maze/lvl" + std::to_string(step) + "_" + skin + ".png");
    // A child's position counts from the plate's lower left corner, so half the plate's size
    // centres the picture.
    picture->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
    plate->addChild(picture);
    return plate;
}

}  // namespace

bool LevelPanel::initWithTiers(const char* background, std::uint8_t tableIndex, const std::vector<Tier>& list) {
    if (!engine::Layer::init()) return false;
    table = tableIndex;
    tiers = list;
    engine::Sprite* back = FrameSprite::create(background);
    back->setPosition(-225, -70);
    back->setScale(1.01f);
    addChild(back);
    for (const Tier& tier : tiers) {
        // Normal and pressed states get separate images, since a node can have just one parent.
        Button* button = Button::create(tierImage(tier.step, "n"), tierImage(tier.step, "n"), tierImage(tier.step, "d"),
                                        shared::bind(&LevelPanel::onTierClick, this));
        button->setTag(tier.tag);
        button->setPosition(tier.x, tier.y);
        addChild(button);
        // Buttons are stored in tier order, because refreshInfo pairs the two lists by index.
        buttons.push_back(button);
    }
    return true;
}

void LevelPanel::onEnter() {
    engine::Layer::onEnter();
    // Refreshing on each entry picks up progress made since the panel was last shown.
    refreshInfo();
}

void LevelPanel::refreshInfo() {
    const unsigned best = bestStep();
    for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i]->setEnabled(best >= tiers[i].need);
}

void LevelPanel::onTierClick(engine::Object* sender) {
    auto* button = dynamic_cast<Button*>(sender);
    if (!button) return;
    playClickSound();
    for (const Tier& tier : tiers)
        if (tier.tag == button->getTag())
            TipInfo::show(button, LevelTips::createWithType(table, std::uint8_t(tier.step)), true, true);
}

}  // namespace ui::maze
