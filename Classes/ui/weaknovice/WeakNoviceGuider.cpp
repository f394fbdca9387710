/*
 * Builds the guide bubble from a portrait, a stretchable bubble sprite and a text node whose
 * children are lines tagged with their index. The setString calls only write runs and give a
 * provisional placement; setDirection does the full layout. It wraps the lines once per change of
 * text, sizes the bubble from the resulting height, places the children and finally shifts the
 * whole node onto the screen. The flowed flag and lineIndex tie these steps together: writing text
 * clears the flag, so text written after setDirection needs another setDirection call to be
 * wrapped.
 */
#include "ui/weaknovice/WeakNoviceGuider.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "SpriteFrameMgr.h"
#include "engine/Director.h"
#include "engine/FrameCache.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/SpriteLoad.h"

namespace ui::weaknovice {

namespace {

// The text keeps this far from the bubble's sides; the tail at the guider's origin and a pad
// above and below the text take the bubble's height beyond the text's.
constexpr float kTextInset = 25;
// With the offsets in placeChildren this splits into 10 on the far side of the text and 30 on the
// tail's side.
constexpr float kTailAndPads = 40;

float widthOf(const engine::Label* label) { return label->getContentSize().width; }

// The longest head of text, cut after a blank, that fits into room; 0 when not even one word does.
size_t fittingHead(engine::Label* label, const std::string& text, float room) {
    // The search starts at 1, so a leading blank alone never counts as a head. For "ab cd ef" with
    // room for "ab cd " the cuts tried are 3 and 6, and 6 is returned. The last word has no blank
    // after it and is not tried, so callers first test whether the whole text fits. The label is
    // left holding the last text measured and must be set again.
    size_t head = 0;
    for (size_t blank = text.find(' ', 1); blank != std::string::npos; blank = text.find(' ', blank + 1)) {
        label->setText(text.substr(0, blank + 1));
        if (widthOf(label) > room) break;
        head = blank + 1;
    }
    return head;
}

// When only blanks remain the search gives npos, which min turns into the text's size, so the
// result is an empty string instead of an out-of-range error.
std::string withoutLeadingBlanks(const std::string& text, size_t from) {
    return text.substr(std::min(text.find_first_not_of(' ', from), text.size()));
}

// A cut run's rest needs a label of its own, because one label cannot span two rows; font, size
// and colour are carried over so that the cut does not show.
engine::Label* continuationOf(const engine::Label* run) {
    engine::Label* label = engine::Label::create("", run->getFontName(), run->getFontSize());
    label->setAnchorPoint(engine::Point(0, 0));
    label->setColor(run->getColor());
    return label;
}

// Lays one line's runs out in rows of width below its origin, cutting a run at a blank where it
// meets the row's end; a word wider than a row keeps a row of its own.
class LineFlow {
public:
    LineFlow(ColorLabel* line, float width, float rowHeight) : line_(line), width_(width), rowHeight_(rowHeight) {}

    // The line's row count.
    int flow() {
        // The runs are collected before any is placed, since place adds continuation labels to the
        // same child list.
        std::vector<engine::Label*> runs;
        for (engine::Node* child : line_->getChildren())
            if (auto* run = dynamic_cast<engine::Label*>(child)) runs.push_back(run);
        for (engine::Label* run : runs) place(run, run->getText());
        // Children in reading order, the cut runs' rests after their heads.
        for (engine::Label* label : ordered_) line_->reorderChild(label, 0);
        // A cut that leaves only blanks has already started a row that stays empty, and that row
        // is not counted: row_ 2 with x_ 0 gives 2 rows. A line without runs still counts as one.
        const int rows = x_ > 0 || row_ == 0 ? row_ + 1 : row_;
        line_->setContentSize(engine::Size(width_, static_cast<float>(rows) * rowHeight_));
        return rows;
    }

private:
    void place(engine::Label* label, std::string text) {
        // Two pads meeting make one blank.
        if (x_ > 0 && blankBefore_ && !text.empty() && text.front() == ' ') text.erase(0, 1);
        for (;;) {
            label->setText(text);
            // At the start of a row there is no roomier place to move to, so text whose first word
            // is too wide is put as it is. Without this case the loop would open new rows for
            // ever.
            if (x_ + widthOf(label) <= width_ || (x_ == 0 && fittingHead(label, text, width_) == 0)) {
                put(label, text);
                return;
            }
            const size_t head = fittingHead(label, text, width_ - x_);
            // Only reached with x_ above 0, because the test above has settled the case at a row's
            // start; the next pass therefore begins on a fresh row.
            if (head == 0) {
                // Not one word fits beside the row's runs: the run starts the next row, its pad
                // blank dropped there.
                text = withoutLeadingBlanks(text, 0);
                newRow();
                continue;
            }
            put(label, text.substr(0, head));
            text = withoutLeadingBlanks(text, head);
            newRow();
            if (text.empty()) return;
            label = continuationOf(label);
            line_->addChild(label);
        }
    }
    void put(engine::Label* label, const std::string& text) {
        label->setText(text);
        // Row 0 lies at the line's own origin and later rows at negative y, so the line grows
        // downwards without moving its first row.
        label->setPosition(x_, static_cast<float>(-row_) * rowHeight_);
        x_ += widthOf(label);
        blankBefore_ = !text.empty() && text.back() == ' ';
        ordered_.push_back(label);
    }
    void newRow() {
        x_ = 0;
        ++row_;
    }

    ColorLabel* line_;
    float width_;
    float rowHeight_;
    float x_ = 0;
    int row_ = 0;
    bool blankBefore_ = false;
    std::vector<engine::Label*> ordered_;
};

}  // namespace

WeakNoviceGuider* WeakNoviceGuider::create() { return engine::createAutoreleased<WeakNoviceGuider>(); }

bool WeakNoviceGuider::init() {
    if (!engine::Node::init()) return false;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_NOVICE);
    setAnchorPoint(engine::Point(0, 0));
    lineIndex = 0;
    direction = DIRECTION_LEFT_ABOVE;
    engine::FrameCache::getInstance()->addSheet("ui/drama/1001_half.plist");
    portrait = fixedSprite("ui/drama/1001_half.png");
    addChild(portrait, 0);
    // The bubble and then the text node share a level above the portrait, so that the words are
    // drawn over both.
    bubble = fixedSprite("ui/novice/description_bg.png");
    addChild(bubble, 1);
    textNode = engine::Node::create();
    textNode->setAnchorPoint(engine::Point(0, 0));
    addChild(textNode, 1);
    return true;
}

// A null icon leaves the current portrait in place. The new sprite gets its position and flip at
// the next placeChildren, through setDirection or a run that begins a new line.
void WeakNoviceGuider::setGuilderIcon(engine::Sprite* icon) {
    if (!icon) return;
    if (portrait) portrait->removeFromParent();
    portrait = icon;
    addChild(portrait, 0);
}

void WeakNoviceGuider::cleanLabel() {
    lineIndex = 0;
    flowed = false;
    textNode->removeAllChildren();
}

void WeakNoviceGuider::setString(const char* text, const engine::Rgb& colour, bool newLine, float unused) {
    setString(-1, text, colour, newLine, unused);
}

void WeakNoviceGuider::setString(signed char pad, const char* text, const engine::Rgb& colour, bool newLine, float) {
    if (newLine) ++lineIndex;
    flowed = false;
    ColorLabel* line = lineAt(lineIndex);
    line->setString(pad, text, colour, FontSize, FontName);
    const float height = line->getContentSize().height;
    line->setPosition(0, -(lineIndex + 1) * height);
    textNode->setContentSize(engine::Size(static_cast<float>(static_cast<int>(bubble->getContentSize().width)),
                                          static_cast<float>(static_cast<int>((lineIndex + 1) * height))));
    // Passing the bubble's own height gives a stretch of 1, so a new line shows the bubble
    // unstretched until setDirection is called.
    if (newLine) placeChildren(bubble->getContentSize().height);
}

void WeakNoviceGuider::setString(const std::vector<LabelInfo>& runs, float width) {
    ColorLabel* line = lineAt(0);
    flowed = false;
    line->setString(runs, width, FontSize, FontName);
    line->setPosition(0, 0);
    textNode->setContentSize(engine::Size(bubble->getContentSize().width, line->getContentSize().height));
}

ColorLabel* WeakNoviceGuider::getLine(int index) const {
    return dynamic_cast<ColorLabel*>(textNode->getChildByTag(index));
}

// Lines are made on first use, and the tag is the only link between an index and its line, so it
// must stay equal to the index.
ColorLabel* WeakNoviceGuider::lineAt(int index) {
    if (ColorLabel* line = getLine(index)) return line;
    ColorLabel* line = ColorLabel::create();
    textNode->addChild(line, 0, index);
    return line;
}

void WeakNoviceGuider::setDirection(DirectionType newDirection) {
    direction = newDirection;
    const engine::Size bubbleSize = bubble->getContentSize();
    if (!flowed) {
        // The text is wrapped before the height is worked out because placeChildren centres it by
        // the text node's size. Three rows are 72 high and need 72 + 40 = 112, so a bubble 100
        // high is stretched to 112.
        const float height = flowLines(bubbleSize.width - 2 * kTextInset);
        textNode->setContentSize(engine::Size(bubbleSize.width, height));
        flowed = true;
    }
    placeChildren(std::max(bubbleSize.height, textNode->getContentSize().height + kTailAndPads));
    keepOnScreen();
}

// Takes the height the bubble is to be drawn at. The bubble's edge at the guider's origin stays at
// y 0 whatever the stretch: the ABOVE directions fill 0 to bh, the BELOW ones -bh to 0, flipped by
// a negative scale.
void WeakNoviceGuider::placeChildren(float bh) {
    const float screenWidth = engine::Director::getInstance()->getWindowSize().width;
    const engine::Size bubbleSize = bubble->getContentSize();
    const engine::Size portraitSize = portrait->getContentSize();
    const float bw = bubbleSize.width;
    const float stretch = bubbleSize.height > 0 ? bh / bubbleSize.height : 1;
    const float th = textNode->getContentSize().height;
    // Half the portrait's height plus 20 puts its lower edge 20 above the bottom of the screen.
    const float a = static_cast<float>(static_cast<int>(portraitSize.height / 2 + 20));
    const float left = portraitSize.width / 2, right = screenWidth - portraitSize.width / 2;
    portrait->setFlipX(direction == DIRECTION_LEFT_ABOVE || direction == DIRECTION_LEFT_BELOW);
    switch (direction) {
        case DIRECTION_LEFT_ABOVE:
            bubble->setScaleX(1);
            bubble->setScaleY(stretch);
            bubble->setPosition(bw / 2 - 25, bh / 2);
            // The text hangs down from its node. With bh 112 and th 72 the top is at 56 + 10 + 36
            // = 102 and the bottom at 30, which keeps the tail clear.
            textNode->setPosition(0, bh / 2 + 10 + th / 2);
            placePortrait(engine::Point(left, a));
            return;
        case DIRECTION_RIGHT_ABOVE:
            bubble->setScaleX(-1);
            bubble->setScaleY(stretch);
            // The bubble reaches from 28 - bw to 28. For a width of 400 that is -372 to 28, with
            // the text starting at -350.
            bubble->setPosition(28 - bw / 2, bh / 2);
            textNode->setPosition(50 - bw, bh / 2 + 10 + th / 2);
            placePortrait(engine::Point(right, a));
            return;
        case DIRECTION_LEFT_BELOW:
            bubble->setScaleX(1);
            bubble->setScaleY(-stretch);
            bubble->setPosition(bw / 2 - 25, -bh / 2);
            textNode->setPosition(0, -bh / 2 - 10 + th / 2);
            placePortrait(engine::Point(left, a));
            return;
        case DIRECTION_RIGHT_BELOW:
            bubble->setScaleX(-1);
            bubble->setScaleY(-stretch);
            bubble->setPosition(bw / 2 - 25, -bh / 2);
            textNode->setPosition(0, -bh / 2 - 10 + th / 2);
            placePortrait(engine::Point(right, a));
            return;
    }
    placePortrait(portrait->getPosition());
}

float WeakNoviceGuider::flowLines(float width) {
    // Rows are a float because a list of runs can be any height: 60 counts as 2.5 rows.
    float rows = 0;
    for (int index = 0; index <= lineIndex; ++index) {
        ColorLabel* line = getLine(index);
        // An empty line keeps its row; a list of runs is wrapped at its own width already.
        if (!line || !line->getRunLabels().empty()) {
            const float height = line ? line->getContentSize().height : FontSize;
            if (line) line->setPosition(0, -rows * FontSize);
            rows += height / FontSize;
            continue;
        }
        line->setPosition(0, -(rows + 1) * FontSize);
        rows += static_cast<float>(LineFlow(line, width, FontSize).flow());
    }
    return rows * FontSize;
}

void WeakNoviceGuider::keepOnScreen() {
    const engine::Size screen = engine::Director::getInstance()->getWindowSize();
    const engine::Size size = bubble->getContentSize();
    const engine::Point centre = convertToWorldSpace(bubble->getPosition());
    // Mirrored bubbles have negative scales, so the drawn size needs the absolute value.
    const float halfWidth = size.width * std::abs(bubble->getScaleX()) / 2;
    const float halfHeight = size.height * std::abs(bubble->getScaleY()) / 2;
    // Each axis adds the overhang at the low edge and subtracts the one at the high edge. On a
    // screen 960 wide, a centre at 900 with half width 200 overhangs by 140 and shifts by -140.
    const engine::Point shift(std::max(0.0f, halfWidth - centre.x) - std::max(0.0f, centre.x + halfWidth - screen.width),
                        std::max(0.0f, halfHeight - centre.y) - std::max(0.0f, centre.y + halfHeight - screen.height));
    if (shift.x == 0 && shift.y == 0) return;
    const engine::Point world = convertToWorldSpace(engine::Point(0, 0)) + shift;
    setPosition(getParent() ? getParent()->convertToNodeSpace(world) : world);
    // The bubble and text move with the guider, but the portrait belongs to a fixed screen spot
    // and has to be placed again. The height passed is the one already drawn, so the stretch is
    // unchanged.
    placeChildren(size.height * std::abs(bubble->getScaleY()));
}

// The portrait is a child of the guider, so its screen point is converted with the guider's
// current position; the result holds only until the guider moves.
void WeakNoviceGuider::placePortrait(const engine::Point& screen) {
    portrait->setPosition(screen);
    portrait->setPosition(convertToNodeSpace(portrait->getPosition()));
}

}  // namespace ui::weaknovice
