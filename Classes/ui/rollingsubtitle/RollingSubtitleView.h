#pragma once

#include <deque>
#include <string>

#include "engine/Node.h"
#include "scene/MessageContextType.h"
#include "shared/AutoObserver.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace ui {
class MaskRectNode;
}

namespace ui::rollingsubtitle {

// The rolling announcement banner near the top of the screen; one instance for the process. It
// shows the friends service's notices one after another and follows the player from scene to scene.
class RollingSubtitleView : public engine::Node {
public:
    // Created on first use, not yet on any scene.
    static RollingSubtitleView* instance();
    // Takes the banner off its scene, releases it and forgets it.
    static void destroyInstance();

    bool init() override;
    void onExit() override;

    void addMsg(std::string text);
    // A scene set its popup context: the waiting messages go on there a second later.
    void setContext(scene::MessageContextType context);
    void onSceneChange(float dt);

    bool isShowing() const { return showing; }
    size_t waitingCount() const { return waiting.size(); }
    engine::Label* getLabel() const { return label; }
    engine::Sprite* getBackground() const { return background; }
    MaskRectNode* getClip() const { return clip; }

private:
    static RollingSubtitleView* s_instance;

    void show();
    void checkScene();
    void next();
    void nextLater(float dt);
    void startScroll();
    void scroll(float dt);
    void close();

    engine::Sprite* background = nullptr;
    engine::Label* label = nullptr;
    MaskRectNode* clip = nullptr;
    std::deque<std::string> waiting;
    bool showing = false;
    shared::AutoObserver observer;
};

}  // namespace ui::rollingsubtitle
