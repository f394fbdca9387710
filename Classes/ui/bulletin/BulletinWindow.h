#pragma once

#include "engine/ScrollViewDelegate.h"
#include "shared/AutoObserver.h"
#include "ui/BaseWindow.h"

namespace engine {
class Node;
class ScrollView;
}  // namespace engine
namespace entities {
class BulletinInfo;
}

namespace ui {
class ScrollBar;
class Scale9Button;
}  // namespace ui

namespace ui::bulletin {

class BulletinMessage;

// The server's bulletins on one scrolling page: each a title bar over its coloured segments.
class BulletinWindow : public BaseWindow, public engine::ScrollViewDelegate {
public:
    // Markup sizes are 32-bit: a segment's font size is held within these.
    static constexpr int kMinFontSize = 8;
    static constexpr int kMaxFontSize = 72;
    static constexpr float kWidth = 713;

    // The message may be null (opened from the settings); null without a running scene.
    static BulletinWindow* open(BulletinMessage* message);
    static BulletinWindow* create(BulletinMessage* message);
    ~BulletinWindow() override;
    virtual bool initWithMessage(BulletinMessage* message);

    void onEnter() override;
    void onExit() override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    void uiUpdate();
    engine::ScrollView* getScrollView() const { return scrollView; }
    Scale9Button* getKnownButton() const { return knownButton; }

private:
    // Places the bulletin's segments, then its title bar, upward from y; returns the new y.
    float placeBulletin(engine::Node* content, const entities::BulletinInfo& bulletin, float y);
    void onKnownClick(engine::Object* sender);

    engine::ScrollView* scrollView = nullptr;
    ScrollBar* scrollBar = nullptr;
    Scale9Button* knownButton = nullptr;
    BulletinMessage* message = nullptr;
    shared::AutoObserver observer;
};

}  // namespace ui::bulletin
