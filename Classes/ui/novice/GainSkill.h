#pragma once

#include "engine/Layer.h"
#include "engine/Types.h"
#include "shared/function.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace ui::novice {

// The tutorial battle's popup of the skill just gained: touching the icon flies it to the spell
// bar, then the callback resumes the lesson.
class GainSkill : public engine::Layer {
public:
    static constexpr int TouchPriority = -128;
    static constexpr std::size_t MaxTextBytes = 63;

    static GainSkill* create(const engine::Point& target, const shared::function<void()>& callback);
    using engine::Layer::init;
    virtual bool init(const engine::Point& target, const shared::function<void()>& callback);
    // Adds the popup to the running scene.
    void show();

    void onEnter() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    engine::Sprite* getIcon() const { return icon; }
    engine::Label* getLabel() const { return label; }
    bool isPlaying() const { return playing; }

private:
    // The profession's skill; without its template the popup ends at once.
    void setUi();
    void play();
    void callback();

    engine::Sprite* frame = nullptr;
    engine::Label* label = nullptr;
    engine::Sprite* slot = nullptr;
    engine::Sprite* icon = nullptr;
    engine::Point target;
    shared::function<void()> onArrived;
    bool playing = false;
};

}  // namespace ui::novice
