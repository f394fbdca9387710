/*
 * Lists the last smash's prizes from dal::gMagicalEgg as text lines coloured by quality. Each
 * update throws the old box away and builds a new one, then takes over its size, which
 * MagicalEggWindow reads to set up scrolling.
 */
#include "ui/magicalegg/RewardLayer.h"

#include "GameUtils.h"
#include "dal/MagicalEgg.h"
#include "engine/Label.h"
#include "entities/ItemTpl.h"
#include "ui/LayoutBox.h"
#include "ui/SpriteLoad.h"

namespace ui::magicalegg {

RewardLayer* RewardLayer::create() { return engine::createAutoreleased<RewardLayer>(); }

RewardLayer::~RewardLayer() = default;

bool RewardLayer::init() { return engine::Layer::init(); }

void RewardLayer::update() {
    if (box) box->removeFromParent();
    box = LayoutBox::create();
    for (const entities::MagicalEggPrize& prize : dal::gMagicalEgg->lastPrizes) {
        // The name and quality come from the template, so a prize without one gets no line.
        if (!prize.tpl) continue;
        const std::string line = GameUtils::formatLocalized("%s X %u", "su", prize.tpl->name.c_str(), prize.count);
        box->addChild(leftLabel(line, "HelveticaNeue-Bold", 18,
                                GameUtils::getColorByQuality(static_cast<entities::ItemQualityType>(prize.tpl->quality))));
    }
    box->layoutVertically(5);
    // Raised by half its height so the box starts at the layer's lower edge: 60 high gives y 30.
    box->setPosition(engine::Point(0, box->getContentSize().height / 2));
    addChild(box);
    setContentSize(box->getContentSize());
}

}  // namespace ui::magicalegg
