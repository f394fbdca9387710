#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace ui {

// The toast: one to three short lines ("|" separates them), or a ready node, fading in and out in
// the middle of the screen; a new one replaces the one shown. It keeps a record of what was
// shown, which the services' tests read.
class TipText : public engine::Node {
public:
    static constexpr int kTag = 5201314;

    struct Shown {
        std::string text;
        int fontSize;
        float holdSeconds;
        float fadeSeconds;
    };

    // Nothing for more than three lines.
    static void show(const std::string& text, int fontSize, float holdSeconds, float fadeSeconds);
    // The ordinary notice: size 30, held 1.8 s, then faded over 0.6 s.
    static void showStandard(const std::string& text);
    static void show(engine::Node* node, float holdSeconds, float fadeSeconds);

    // Every text toast accepted since the last clear, oldest first.
    static const std::vector<Shown>& shownRecord();
    static void clearShownRecord();

    using engine::Node::init;
    // False for more than three lines or a background that does not load.
    bool initWithText(const std::string& text, int fontSize);
    bool initWithNode(engine::Node* node);
    void show(float holdSeconds, float fadeSeconds);
    void showNode(float holdSeconds, float fadeSeconds);
    // Stops the fades and leaves the scene.
    void remove();

    engine::Sprite* getBackground() const { return background; }
    engine::Node* getContent() const { return content; }
    const std::vector<engine::Label*>& getLines() const { return lines; }

private:
    bool placeOnScreen();
    void addLine(const std::string& text, int fontSize, float y, bool wrapped);
    static bool enterRunningScene(TipText* toast, int z);

    engine::Sprite* background = nullptr;
    engine::Node* content = nullptr;
    std::vector<engine::Label*> lines;
};

}  // namespace ui
