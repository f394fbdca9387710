#pragma once

#include <cstdint>
#include <vector>

#include "engine/Node.h"
#include "engine/Types.h"
#include "ui/weaknovice/ColorLabel.h"
#include "ui/weaknovice/DirectionType.h"

namespace engine {
class Sprite;
}

namespace ui::weaknovice {

// The guide bubble: a half-body portrait at a screen edge beside a speech bubble of coloured lines.
class WeakNoviceGuider : public engine::Node {
public:
    static constexpr float FontSize = 24;
    static constexpr const char* FontName = "HelveticaNeue";

    static WeakNoviceGuider* create();
    bool init() override;

    // Puts the sprite in the portrait's place.
    void setGuilderIcon(engine::Sprite* icon);
    void cleanLabel();
    // Appends a run to the current line, to the next one with newLine. Pad as the label's; the
    // last argument is accepted for the callers' sake.
    void setString(const char* text, const engine::Rgb& colour, bool newLine, float unused);
    void setString(signed char pad, const char* text, const engine::Rgb& colour, bool newLine, float unused);
    // Line 0 takes the runs wrapped at width.
    void setString(const std::vector<LabelInfo>& runs, float width);
    // Lays the bubble out on the portrait's side: appended lines wider than the bubble wrap at
    // blanks, the bubble grows away from the guider's origin to hold them, and the guider moves
    // as little as it takes to keep the bubble on the screen.
    void setDirection(DirectionType direction);

    engine::Sprite* getBubble() const { return bubble; }
    engine::Sprite* getPortrait() const { return portrait; }
    engine::Node* getTextNode() const { return textNode; }
    ColorLabel* getLine(int index) const;
    DirectionType getDirection() const { return direction; }
    std::uint8_t getLineCount() const { return lineIndex; }

private:
    ColorLabel* lineAt(int index);
    void placeChildren(float bubbleHeight);
    void placePortrait(const engine::Point& screen);
    // Rows of the lines laid out again at width, one line below the other; the text's height.
    float flowLines(float width);
    void keepOnScreen();

    engine::Sprite* bubble = nullptr;
    engine::Sprite* portrait = nullptr;
    engine::Node* textNode = nullptr;
    DirectionType direction = DIRECTION_LEFT_ABOVE;
    std::uint8_t lineIndex = 0;
    // The lines are laid out at the bubble's width until the next run is written.
    bool flowed = false;
};

}  // namespace ui::weaknovice
