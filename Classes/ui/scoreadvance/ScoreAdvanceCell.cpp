/*
 * Builds a row once and refills it for whichever entry the table assigns. initWithClickHandler
 * creates the nodes with empty texts, and setAdvanceEntry then fills them: the kind selects icon,
 * description and button caption, while the percentage selects a band that sets the colour and the
 * description variant.
 */
#include "ui/scoreadvance/ScoreAdvanceCell.h"

#include <string>

#include "GameUtils.h"
#include "dal/ScoreAdvanceEntry.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "ui/Scale9Button.h"

namespace ui::scoreadvance {

namespace {

constexpr std::uint32_t kKinds = 8;
// Indexed by the entry's kind. The list must keep kKinds entries, since a shorter one would leave
// null pointers at its end.
constexpr const char* kButtonTexts[kKinds] = {
    "score_advance.btn_advance", "score_advance.btn_equipment", "score_advance.btn_advance",
    "score_advance.btn_advance", "score_advance.btn_train",     "score_advance.btn_advance",
    "score_advance.btn_refine",  "score_advance.btn_advance"};
// Bands count from 1, so band 1 is red at index 0, band 2 yellow and band 3 green.
const engine::Rgb kBandColours[] = {{255, 0, 0}, {255, 255, 0}, {0, 255, 0}};

}  // namespace

ScoreAdvanceCell* ScoreAdvanceCell::create(const ClickableNode::Handler& handler) {
    auto* cell = new ScoreAdvanceCell();
    if (!cell->initWithClickHandler(handler)) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool ScoreAdvanceCell::initWithClickHandler(const ClickableNode::Handler& handler) {
    if (!engine::TableCell::init()) return false;
    engine::Sprite* background = engine::Sprite::create("ui/scoreAdvance/item_bg.png");
    // The background's size positions everything else, so without it the whole cell fails and
    // create returns null.
    if (!background) return false;
    const engine::Size size = background->getContentSize();
    const float h = size.height;
    background->setAnchorPoint(engine::Point(0, 0));
    background->setPosition(engine::Point(0, 3));
    addChild(background);
    setContentSize(size);
    icon = engine::Sprite::create();
    icon->setPosition(engine::Point(60, h / 2 + 3));
    addChild(icon);
    scoreLabel = engine::Label::create("", "HelveticaNeue", 22);
    scoreLabel->setAnchorPoint(engine::Point(0, 0.5f));
    scoreLabel->setPosition(engine::Point(125, h / 2 + 30));
    addChild(scoreLabel);
    descriptionLabel = engine::Label::create("", "HelveticaNeue", 22, engine::Size(250, 0), engine::TextHAlignment::Left);
    // Anchored at its top edge, a description that wraps at width 250 grows downwards, away from
    // the score above it.
    descriptionLabel->setAnchorPoint(engine::Point(0, 1));
    descriptionLabel->setPosition(engine::Point(125, h / 2 + 30 - 20));
    addChild(descriptionLabel);
    button = Scale9Button::create(GameUtils::getLocalizedString("score_advance.btn_advance"), handler, SCALE9_BUTTON_NORMAL);
    button->setStandard(true);
    // Touches are passed on so that a drag starting on the button can still scroll the table.
    button->setSwallowsTouches(false);
    button->setPosition(engine::Point(450, h / 2 + 3));
    addChild(button);
    return true;
}

unsigned ScoreAdvanceCell::bandOf(unsigned percentage) {
    if (percentage < 50) return 1;
    return percentage < 80 ? 2 : 3;
}

void ScoreAdvanceCell::setAdvanceEntry(const dal::ScoreAdvanceEntry* shown) {
    // Only the pointer is kept, so the entry has to outlive its use through getEntry.
    entry = shown;
    // An icon missing from the sheet is left out rather than drawn as a hole.
    const std::string iconName = "ui/scoreAdvance/icon_" + std::to_string(shown->kind) + "_n.png";
    if (engine::Sprite* image = engine::Sprite::create(iconName)) {
        icon->setTexture(image->getTexture());
        icon->setTextureRect(image->getTextureRect());
        icon->setVisible(true);
    } else {
        // A reused cell would otherwise go on showing the icon of its former entry.
        icon->setVisible(false);
    }
    const unsigned band = bandOf(shown->percentage);
    scoreLabel->setText(GameUtils::formatLocalized("score_advance.score", "u", shown->percentage));
    // Kind 4 at 65 percent falls in band 2 and gives the key "score_advance.4_2", drawn in yellow.
    const std::string key = "score_advance." + std::to_string(shown->kind) + "_" + std::to_string(band);
    descriptionLabel->setText(GameUtils::getLocalizedString(key.c_str()));
    scoreLabel->setColor(kBandColours[band - 1]);
    descriptionLabel->setColor(kBandColours[band - 1]);
    // A kind of 8 or above is outside the table and gets the general caption.
    button->setText(GameUtils::getLocalizedString(shown->kind < kKinds ? kButtonTexts[shown->kind] : "score_advance.btn_advance"));
    // The click handler receives only the button, so the tag is what tells it the kind.
    button->setTag(static_cast<int>(shown->kind));
}

}  // namespace ui::scoreadvance
