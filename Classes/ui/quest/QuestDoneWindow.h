/*
 * A modal layer that shows one finished quest and carries a draw button. It is opened or created
 * from a QuestDoneMessage and a QuestInfo, which go through init to initWithMessage, and it
 * overrides the layer's enter, exit and touch-began hooks.
 */
#pragma once

#include "engine/Layer.h"
#include "entities/QuestInfo.h"

namespace engine {
class NineSlice;
class Object;
}  // namespace engine

namespace ui {
class Button;
}

namespace ui::quest {

class QuestDoneMessage;

// The notice of a finished quest with its draw button; it takes every touch until drawn.
class QuestDoneWindow : public engine::Layer {
public:
    static void open(QuestDoneMessage* message, const entities::QuestInfo& quest);
    static QuestDoneWindow* create(QuestDoneMessage* message, const entities::QuestInfo& quest);
    ~QuestDoneWindow() override;

    using engine::Layer::init;
    // Forwards to initWithMessage. The using-declaration above keeps the base class's own init
    // visible, which this overload would otherwise hide.
    bool init(QuestDoneMessage* doneMessage, const entities::QuestInfo& done) { return initWithMessage(doneMessage, done); }
    bool initWithMessage(QuestDoneMessage* message, const entities::QuestInfo& quest);
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onMenuClick(engine::Object* sender);
    void novice(float seconds);

    Button* getDrawButton() const { return drawButton; }
    bool isTutorial() const { return tutorial; }

private:
    void releaseMessage();
    void holdTutorialForLevelUp() const;

    QuestDoneMessage* message = nullptr;
    // A value member, so the window does not depend on how long the caller's QuestInfo object
    // lives.
    entities::QuestInfo quest;
    engine::NineSlice* frame = nullptr;
    Button* drawButton = nullptr;
    bool tutorial = false;
    bool drawn = false;
};

}  // namespace ui::quest
