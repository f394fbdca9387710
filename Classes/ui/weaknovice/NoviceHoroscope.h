#pragma once

#include <cstdint>
#include <memory>

#include "ui/WindowsType.h"
#include "ui/weaknovice/WeakHandle.h"
#include "ui/weaknovice/WeakNoviceBase.h"

namespace ui {
class BaseWindow;
}
namespace ui::horoscope {
class HoroscopeWindow;
class StarFortuneWindow;
}  // namespace ui::horoscope

namespace ui::weaknovice {

class NoviceDrag;

// Guide 18, chained by the horoscope card: the menu's horoscope button, a divination, the pick-up,
// the star bag, and a star dragged onto a worn place; a touch after the closing text ends it.
class NoviceHoroscope : public WeakNoviceBase {
public:
    static constexpr float StepDelay = 0.05f;
    // The first source's price: less and the guide has nothing to show.
    static constexpr std::uint32_t DivinationGold = 4000;
    static constexpr std::uint16_t GuidedWornPlaces = 8;

    static NoviceHoroscope* create();
    using WeakNoviceBase::init;
    bool init() override;
    void show(engine::Node* node) override;
    // Also lets the star bag take drops anywhere again.
    void finish() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    ui::horoscope::HoroscopeWindow* getHoroscopeWindow() const;
    ui::horoscope::StarFortuneWindow* getStarFortuneWindow() const;
    NoviceDrag* getDrag() const;
    bool isFinishOnTouch() const { return finishOnTouch; }
    bool isPickPointed() const { return pickPointed; }
    bool isStarBagPointed() const { return starBagPointed; }

private:
    void pointHoroscopeMenu();
    void onWindowOpen(bool opened, ui::WindowsType kind, ui::BaseWindow* window);
    void pointStar(float dt);
    void pointOnekeyPick();
    void pointStarBagBtn();
    void pointBagStar(float dt);
    void onBagUpdate();
    // The clear rectangle over a control of the horoscope window, its lower-left corner at.
    void holeOn(engine::Node* control, const engine::Point& at);
    void setLayerGuide(bool on);

    WeakHandle<ui::horoscope::HoroscopeWindow> horoscopeWindow;
    WeakHandle<ui::horoscope::StarFortuneWindow> starFortuneWindow;
    WeakHandle<NoviceDrag> drag;
    bool finishOnTouch = false;
    bool pickPointed = false;
    bool starBagPointed = false;
    // Each event is listened to once, however often the windows open again; the list after the
    // window that shows it, so that the pick-up check sees the window's new list.
    std::uint32_t listWindowId = 0;
    std::unique_ptr<shared::AutoObserver> listWatch;
    bool bagAttached = false;
};

}  // namespace ui::weaknovice
