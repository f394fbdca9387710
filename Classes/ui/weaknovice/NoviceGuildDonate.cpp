/*
 * Explains guild donation over an open guild window in a few texts, then points at the donate
 * button. Touches on the guide's own layer turn the texts through nextStep(); at the button step
 * the layer lets touches go and the mask's event takes over. The guide hangs on the running scene
 * and not on the window, so it checks on a schedule that the window is still there. Losing the
 * window or the button ends it.
 */
#include "ui/weaknovice/NoviceGuildDonate.h"

#include <vector>

#include "GameUtils.h"
#include "dal/Novice.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "ui/LabelInfo.h"
#include "ui/Scale9Button.h"
#include "ui/guild/GuildBuilding.h"
#include "ui/guild/GuildInfoWindow.h"
#include "ui/weaknovice/HighlightMask.h"
#include "ui/weaknovice/WeakNoviceGuider.h"

namespace ui::weaknovice {

namespace {

constexpr int kLayerPriority = -128;
// Below the guide layer, so that the texts' touches reach the guide first.
constexpr int kExplainPriority = 0;
constexpr float kWrapWidth = 470;

const BubbleRun kFirstText[] = {white("weaknovice_guild_donate1_1"), white("weaknovice_guild_donate1_2", true),
                                white("weaknovice_guild_donate1_3", true)};
const BubbleRun kSecondText[] = {red("weaknovice_guild_donate2_1", false, 2), white("weaknovice_guild_donate2_2"),
                                 white("weaknovice_guild_donate2_3", true), red("weaknovice_guild_donate2_4", true, 2),
                                 white("weaknovice_guild_donate2_5"), white("weaknovice_guild_donate2_6", true)};
const BubbleRun kThirdText[] = {red("weaknovice_guild_donate3_1"), white("weaknovice_guild_donate3_2"),
                                white("weaknovice_guild_donate3_3", true), red("weaknovice_guild_donate3_4", true),
                                white("weaknovice_guild_donate3_5")};
const BubbleRun kFourthText[] = {red("weaknovice_guild_donate4_1"), white("weaknovice_guild_donate4_2", false, 0),
                                 white("weaknovice_guild_donate4_3", true)};
// No run here asks for a line break or a pad: pointDonate takes only key and colour and lets the
// bubble wrap the whole at kWrapWidth.
const BubbleRun kButtonText[] = {
    red("weaknovice_guild_donate5_1"),  white("weaknovice_guild_donate5_2"),  yellow("weaknovice_guild_donate5_3"),
    white("weaknovice_guild_donate5_4"), white("weaknovice_guild_donate5_5"), red("weaknovice_guild_donate5_6"),
    white("weaknovice_guild_donate5_7"), red("weaknovice_guild_donate5_8"),   white("weaknovice_guild_donate5_9"),
    red("weaknovice_guild_donate5_10"),  red("weaknovice_guild_donate5_11"),  white("weaknovice_guild_donate5_12")};

}  // namespace

NoviceGuildDonate* NoviceGuildDonate::create() { return engine::createAutoreleased<NoviceGuildDonate>(); }

bool NoviceGuildDonate::init() {
    if (!WeakNoviceBase::init()) return false;
    setTouchPriority(kLayerPriority);
    setTouchEnabled(true);
    return true;
}

void NoviceGuildDonate::show(engine::Node* node) {
    type = dal::WEAK_NOVICE_GUILD_DONATE;
    auto* window = dynamic_cast<ui::guild::GuildInfoWindow*>(node);
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    // The node handed in must be the guild window itself. All the conditions are checked before
    // anything is built, so ending here leaves nothing behind.
    if (!dal::gNovice || dal::gNovice->checkWeakNovice(type) || !window || !running) {
        finish();
        return;
    }
    home.reset(window);
    // Taken once from the window; the later steps use it for their masks and the arrow.
    scaleFactor = window->getScale();
    addGuideAnimations({"around2", "arrow"});
    // The first text points at nothing, so the mask has an empty rectangle. Its priority lets the
    // guide's layer see the touches before it.
    newMask(0, 0, engine::Point(0, 0), false, 0, kExplainPriority);
    running->addChild(this);
    const engine::Point centre = screenCentre();
    writeBubble(engine::Point(centre.x - 120, centre.y - 60), kFirstText, DIRECTION_LEFT_BELOW);
    schedule(&NoviceGuildDonate::watchHome);
}

bool NoviceGuildDonate::onTouchBegan(engine::Touch*, engine::TouchEvent*) {
    // Past the texts the touch is left unclaimed, so that the mask around the donate button can
    // report it.
    if (step > TextSteps) return false;
    nextStep();
    return true;
}

void NoviceGuildDonate::onLeftUnended() {
    WeakNoviceBase::onLeftUnended();
    // Taken off the scene before its end, the guide is finished here and not left open.
    finish();
}

void NoviceGuildDonate::watchHome(float) {
    const ui::guild::GuildInfoWindow* window = home.get();
    // The handle is empty once the window is gone; isRunning() also catches a window that still
    // exists but has left the scene.
    if (!window || !window->isRunning()) finish();
}

// Ends the guide itself when the window, its home tab or the button is missing, so a caller that
// gets null has only to return.
engine::Node* NoviceGuildDonate::donateButton() {
    ui::guild::GuildInfoWindow* window = home.get();
    ui::guild::GuildBuilding* tab = window && window->isRunning() ? window->getHomeTab() : nullptr;
    engine::Node* button = tab ? tab->getDonateBtn() : nullptr;
    if (!button) finish();
    return button;
}

void NoviceGuildDonate::nextStep() {
    ++step;
    // Looked up at every step, even where only the text changes, so that a touch after the tab has
    // gone ends the guide and does not go on explaining.
    engine::Node* button = donateButton();
    if (!button) return;
    const float s = scaleFactor;
    const engine::Point at = worldCentre(button);
    const engine::Point centre = screenCentre();
    switch (step) {
    case 1:
        if (mask && mask->getParent())
            newMask(617 * s, 402 * s, engine::Point(at.x + 130 * s, at.y - 195 * s), true, 0, kExplainPriority);
        target.reset(button);
        writeBubble(engine::Point(centre.x - 250, centre.y + 130), kSecondText, DIRECTION_LEFT_ABOVE);
        break;
    case 2:
        // Here and in the next step the bubble stays where step 1 put it and only its text
        // changes.
        writeBubble(guider->getPosition(), kThirdText, DIRECTION_LEFT_ABOVE);
        break;
    case 3:
        writeBubble(guider->getPosition(), kFourthText, DIRECTION_LEFT_ABOVE);
        break;
    case ButtonStep:
        pointDonate(button);
        break;
    default:
        break;
    }
}

void NoviceGuildDonate::pointDonate(engine::Node* button) {
    const float s = scaleFactor;
    const engine::Point at = worldCentre(button);
    const engine::Size size = button->getContentSize();
    // Stands 40 * s right of the button's edge and points left: centre x 500, width 120 and s 0.5
    // give 500 + 30 + 20 = 550.
    placeArrow(engine::Point(at.x + size.width * s / 2 + 40 * s, at.y), 180);
    // placeRing takes one scale for both axes, so the ring is placed at 1 and then made narrower
    // and taller, to 0.8 and 1.1 of s.
    engine::Sprite* around = placeRing("around2", at, 1);
    around->setScaleX(s * 0.8f);
    around->setScaleY(s * 1.1f);
    newMaskCentredOn(button, s);
    const engine::Point centre = screenCentre();
    // Written with no runs to get the bubble in place; the text follows through setString, which
    // takes the wrap width.
    WeakNoviceGuider* bubble = writeBubble(engine::Point(centre.x + 200, centre.y), std::span<const BubbleRun>(), DIRECTION_RIGHT_ABOVE);
    std::vector<ui::LabelInfo> runs;
    for (const BubbleRun& run : kButtonText) runs.push_back(ui::LabelInfo{GameUtils::getLocalizedString(run.key), run.colour});
    bubble->setString(runs, kWrapWidth);
    // Given again because the bubble's text has changed since writeBubble set the direction.
    bubble->setDirection(DIRECTION_RIGHT_ABOVE);
    // The mask field must already hold the mask made by newMaskCentredOn above, or the touch would
    // be awaited on the texts' mask.
    mask->touchEvent.attach(shared::bind_observer(&NoviceGuildDonate::onClick, this, observer));
}

void NoviceGuildDonate::onClick(bool inside) {
    // A touch on the button's rectangle is enough to end the guide, whether or not a donation
    // follows; one outside changes nothing.
    if (inside) finish();
}

}  // namespace ui::weaknovice
