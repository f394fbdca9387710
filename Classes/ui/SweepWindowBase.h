#pragma once

#include <cstdint>

#include "engine/EditBoxDelegate.h"
#include "engine/ScrollViewDelegate.h"
#include "shared/AutoObserver.h"
#include "ui/BaseWindow.h"
#include "ui/TipBoxState.h"

namespace engine {
class CharMapLabel;
class EditBox;
class Label;
class NineSlice;
class ScrollView;
}  // namespace engine

namespace ui {

class Button;
class Scale9Button;
class ScrollBar;
class SweepRulesPanel;

// What the story and maze sweep windows share: the rules or the result list on the left; on the
// right the count chooser, the box of what the sweep takes or how it runs, and the start,
// speed-up and end buttons; a refresh every second while a sweep runs.
class SweepWindowBase : public BaseWindow, public engine::EditBoxDelegate, public engine::ScrollViewDelegate {
public:
    static constexpr float kListHeight = 320;

    // Diamonds to finish at once: whole minutes left times 5, plus 5.
    static unsigned finishPrice(std::int64_t secondsLeft);
    // Seconds to the end time, not below 0.
    static std::int64_t secondsUntil(std::int64_t endTime);

    void onEnter() override;
    void onExit() override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    virtual void uiUpdate() = 0;
    virtual void onMenuClick(engine::Object* sender) = 0;
    virtual void onMenuLongClick(engine::Object* sender) = 0;
    virtual void confirmSweepFinish(TipBoxState state) = 0;
    void refreshTime(float dt);

    Scale9Button* getStartBtn() const { return startButton; }
    Scale9Button* getAccelerateBtn() const { return accelerateButton; }
    Scale9Button* getEndBtn() const { return endButton; }
    Button* getMinusButton() const { return minusButton; }
    Button* getPlusButton() const { return plusButton; }
    engine::EditBox* getCountInput() const { return countInput; }
    engine::Label* getCountLabel() const { return countLabel; }
    SweepRulesPanel* getDescPanel() const { return descPanel; }
    engine::ScrollView* getResultView() const { return resultView; }
    engine::Label* getTimeLabel() const { return timeLabel; }
    engine::Label* getGoldLabel() const { return goldLabel; }
    engine::CharMapLabel* getRunCountLabel() const { return runCountLabel; }
    engine::Label* getLeftTimeLabel() const { return leftTimeLabel; }
    engine::Label* getExperienceLabel() const { return experienceLabel; }

protected:
    struct Frames {
        const char* background;
        const char* title;
        const char* column;
        const char* countCaption;
    };

    bool initSweepWindow(const Frames& frames, SweepRulesPanel* rules);
    // Runs when the window leaves the scene: a finished sweep is collected then.
    virtual void collectExpired() = 0;
    // The next line of what the sweep takes, or of how it runs: an image and its value.
    engine::Label* addNeedLine(const char* caption);
    engine::Label* addRunningLine(const char* caption);
    // The running count in digits between an image and a caption, or after both.
    void addRunCountLine(const char* image, const char* caption, bool captionFirst);
    // The end button's left edge sits this far inside the speed-up button.
    void initButtons(float endWidth, float endOverlap);
    void showLayout(bool running);
    // The running rows; at the end time the refresh stops and speed-up greys.
    void showRunning(unsigned count, std::int64_t endTime, unsigned experience, bool expired);
    // The typed number; 0 when hidden or empty.
    unsigned typedNumber() const;
    void setTyped(unsigned number);
    // The confirm box of the finish price, or the toast when the diamonds fall short.
    void offerFinish(std::int64_t endTime, const char* confirmKey);
    void startRefresh();
    void stopRefresh();

    SweepRulesPanel* descPanel = nullptr;
    engine::ScrollView* resultView = nullptr;
    ScrollBar* scrollBar = nullptr;
    engine::Node* countRow = nullptr;
    engine::Label* countLabel = nullptr;
    Button* minusButton = nullptr;
    Button* plusButton = nullptr;
    engine::EditBox* countInput = nullptr;
    engine::NineSlice* linesBox = nullptr;
    engine::Node* needLines = nullptr;
    engine::Node* runningLines = nullptr;
    engine::Label* timeLabel = nullptr;
    engine::Label* goldLabel = nullptr;
    engine::CharMapLabel* runCountLabel = nullptr;
    engine::Label* leftTimeLabel = nullptr;
    engine::Label* experienceLabel = nullptr;
    Scale9Button* startButton = nullptr;
    Scale9Button* accelerateButton = nullptr;
    Scale9Button* endButton = nullptr;
    shared::AutoObserver observer;

private:
    void initLeftPanel(const char* column);
    void initCountRow(const char* caption);
    void initLinesBox();
    Button* arrow(const char* normal, const char* pressed);
    engine::Label* addLine(engine::Node* lines, const char* caption);
};

}  // namespace ui
