/*
 * Five steps run in table order, driven by the base class a beat at a time. A step returns false
 * while its window or the server's answer is not there yet, and is then called again on the next
 * beat, so it must do nothing lasting before it is sure to succeed. The only state carried between
 * steps is the result count that divine() leaves for afterDivining().
 */
#include "StarsWalk.h"

#include <iterator>

#include "SceneWalk.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "ui/Button.h"
#include "ui/ClickableNode.h"
#include "ui/horoscope/HoroscopeWindow.h"
#include "ui/horoscope/StarFortuneLayer.h"
#include "ui/horoscope/StarFortuneWindow.h"

namespace {

namespace horoscope = ui::horoscope;

horoscope::HoroscopeWindow* divination() { return SceneWalk::shown<horoscope::HoroscopeWindow>(); }

// The stage's own source is the one enabled.
ui::Button* stageSource(horoscope::HoroscopeWindow* window) {
    // Goes from the lowest stage up and skips stages without a button; null when none is enabled,
    // which makes divine() wait.
    for (unsigned stage = 0; stage < horoscope::HoroscopeWindow::kSources; ++stage)
        if (ui::Button* source = window->getSourceButton(stage); source && source->isEnabled()) return source;
    return nullptr;
}

}  // namespace

StarsWalk* StarsWalk::create() { return engine::createAutoreleased<StarsWalk>(); }

StepWalk::Beat StarsWalk::takeStep(int index) {
    using Step = bool (StarsWalk::*)();
    static constexpr Step steps[] = {&StarsWalk::openDivination, &StarsWalk::divine, &StarsWalk::afterDivining,
                                     &StarsWalk::afterPicking, &StarsWalk::openStarBag};
    // The table's length ends the walk: with five steps, indexes 0 to 4 run and 5 is past the end.
    // A new step needs only its place in the table.
    if (index >= int(std::size(steps))) return Beat::PastTheEnd;
    return (this->*steps[index])() ? Beat::Taken : Beat::Waiting;
}

bool StarsWalk::openDivination() {
    // Opened only when not already showing, so that a retry does not open a second window.
    if (!divination()) horoscope::HoroscopeWindow::open();
    horoscope::HoroscopeWindow* window = divination();
    if (!window) return false;
    engine::log("demo: star divination: %s points, %s free, %zu results waiting", window->getPointsLabel()->getText().c_str(),
                window->getFreeLabel()->getText().c_str(), window->getAreaItems().size());
    picture("divination");
    return true;
}

bool StarsWalk::divine() {
    horoscope::HoroscopeWindow* window = divination();
    ui::Button* source = window ? stageSource(window) : nullptr;
    if (!source) return false;
    // Counted before the tap, so that the new result shows as growth: with 2 waiting here,
    // afterDivining() holds on until there are at least 3.
    results_ = window->getAreaItems().size();
    engine::log("demo: divining at the stage's source for %s gold", window->getGoldLabel()->getText().c_str());
    source->activate(nullptr);
    return true;
}

bool StarsWalk::afterDivining() {
    horoscope::HoroscopeWindow* window = divination();
    if (!window || window->getAreaItems().size() <= results_) return false;
    engine::log("demo: divined: %zu results, picking them all", window->getAreaItems().size());
    picture("divined");
    window->getButtonByTag(horoscope::HoroscopeWindow::kPickAllTag)->activate(nullptr);
    return true;
}

bool StarsWalk::afterPicking() {
    horoscope::HoroscopeWindow* window = divination();
    // Picking counts as done only when no result is left in the window; with some still there the
    // step keeps waiting, up to the walk's patience.
    if (!window || !window->getAreaItems().empty()) return false;
    engine::log("demo: every result is in the star bag");
    picture("picked");
    window->getButtonByTag(horoscope::HoroscopeWindow::kStarBagTag)->activate(nullptr);
    return true;
}

bool StarsWalk::openStarBag() {
    auto* bag = SceneWalk::shown<horoscope::StarFortuneWindow>();
    if (!bag) return false;
    engine::log("demo: the star bag: power %s", bag->getLayer()->getPowerLabel()->getText().c_str());
    picture("star-bag");
    bag->closeWindow(false);
    return true;
}
