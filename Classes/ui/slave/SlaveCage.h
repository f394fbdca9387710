/*
 * Declares the panel that SlaveCage.cpp fills. The owner passes in one page handler at creation
 * and learns through it which page is wanted. Most of the state is pointers to child nodes: some
 * are made once in init, while the cage row, captive panel and log container are replaced whenever
 * their data is redrawn. Two flags keep registrations from being doubled when the node enters the
 * scene more than once.
 */
#pragma once

#include <cstdint>

#include "engine/Node.h"
#include "engine/ScrollViewDelegate.h"
#include "shared/AutoObserver.h"
#include "shared/function.h"
#include "ui/TipBoxState.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine

namespace ui {
class LayoutBox;
class Scale9Button;
class ScrollBar;
}  // namespace ui

namespace ui::slave {

class SlaveInfo;

// The slave window's panel: the identity, the cage row (free players and masters) or the slave's
// own panel, the rescue button and the mode's log. It asks the window to close before it opens
// a sub-window.
class SlaveCage : public engine::Node, public engine::ScrollViewDelegate {
public:
    using PageHandler = shared::function<void(unsigned char)>;

    static SlaveCage* create(PageHandler handler);

    using engine::Node::init;
    // An overload with a handler; the using line above keeps the inherited init visible, which
    // this declaration would otherwise hide.
    bool init(PageHandler handler);
    void onEnter() override;
    void onExit() override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

    void onRefresh();
    void updateLog();
    void onSlaveLog();
    // Also called from within the class when the end-of-servitude alert is confirmed, not just by
    // the child items.
    void onCallBack(unsigned char code, unsigned int uid);
    void onMenuClick(engine::Object* sender);

    engine::Label* getIdentityLabel() const { return identityLabel; }
    Scale9Button* getRescueButton() const { return rescueButton; }
    LayoutBox* getCageRow() const { return cageRow; }
    SlaveInfo* getSlavePanel() const { return slavePanel; }
    engine::ScrollView* getLogView() const { return logView; }
    engine::Node* getLogContainer() const { return logContainer; }
    ScrollBar* getScrollBar() const { return scrollBar; }

private:
    void buildLog();
    // Returns the y at which the next line starts, so calls are chained by feeding each result
    // into the next.
    float addLogLine(const std::string& line, float height);
    void sendPage(unsigned char code);
    void onOpenCage(std::uint8_t result);
    void onRansom(std::uint8_t result);
    void onResist(std::uint8_t result);
    void onBuyResist(std::uint8_t result);
    void onFreedClosed(TipBoxState state);
    void onServitudeEndClosed(TipBoxState state);
    void showFreed();

    PageHandler pageHandler;
    engine::Label* identityLabel = nullptr;
    Scale9Button* rescueButton = nullptr;
    // At most one of cageRow and slavePanel is set. Both are replaced by onRefresh, so a pointer
    // taken from the getters must not be kept across a refresh.
    LayoutBox* cageRow = nullptr;
    SlaveInfo* slavePanel = nullptr;
    engine::ScrollView* logView = nullptr;
    // Null until the first updateLog and replaced by each later one.
    engine::Node* logContainer = nullptr;
    ScrollBar* scrollBar = nullptr;
    bool touchRegistered = false;
    bool eventsAttached = false;
    shared::AutoObserver observer;
};

}  // namespace ui::slave
