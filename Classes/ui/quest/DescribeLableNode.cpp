/*
 * Turns a list of strings into wrapped labels stacked from the bottom up, replacing the previous
 * ones on each call and resizing the node to enclose them.
 */
#include "ui/quest/DescribeLableNode.h"

#include <algorithm>

#include "engine/Label.h"
#include "ui/TextCut.h"

namespace ui::quest {

namespace {
constexpr float kLineGap = 3;
constexpr float kLineWidth = 580;
}  // namespace

DescribeLableNode* DescribeLableNode::create() { return engine::createAutoreleased<DescribeLableNode>(); }

bool DescribeLableNode::init() { return engine::Node::init(); }

void DescribeLableNode::setContentLines(const std::vector<std::string>& lines) {
    // labels holds plain pointers to the children, so it is emptied as soon as they are removed.
    for (engine::Label* label : labels) label->removeFromParent();
    labels.clear();
    for (const std::string& line : lines) {
        engine::Label* label = engine::Label::create(TextCut::head(line, kLineBytes), "HelveticaNeue", 18,
                                                     engine::Size(kLineWidth, 0), engine::TextHAlignment::Left,
                                                     engine::TextVAlignment::Center);
        addChild(label);
        labels.push_back(label);
    }
    layoutLabelList();
}

void DescribeLableNode::layoutLabelList() {
    if (labels.empty()) return;
    float y = 0;
    float width = 0;
    // y grows upwards, so the last line is placed first, at 0. Heights 20 and 40 put the second
    // label at 0 and the first at 43, and the node becomes 66 high, with one gap left above the
    // top line.
    for (auto it = labels.rbegin(); it != labels.rend(); ++it) {
        engine::Label* label = *it;
        label->setAnchorPoint(engine::Point(0, 0));
        label->setPosition(0, y);
        y += label->getContentSize().height + kLineGap;
        width = std::max(width, label->getContentSize().width);
    }
    setContentSize(engine::Size(width, y));
    setAnchorPoint(engine::Point(0.5f, 0.5f));
}

}  // namespace ui::quest
