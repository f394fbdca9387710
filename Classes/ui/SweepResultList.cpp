/*
 * Collects the report of repeated runs as label lines, then lays them out in a scroll view. addRun
 * and addStatus append in display order and nothing is placed until show, which needs the complete
 * list to know the total height. Texts are looked up under the prefix given at construction, so
 * different screens can have their own wording.
 */
#include "ui/SweepResultList.h"

#include <algorithm>

#include "GameUtils.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "entities/ItemTpl.h"
#include "ui/ScrollBar.h"

namespace ui {

namespace {

constexpr float kTextSize = 18;
constexpr float kSpacing = 12;
constexpr engine::Rgb kTan{207, 158, 102};
constexpr engine::Rgb kPurple{170, 5, 206};

engine::Label* lineLabel(const std::string& content, const engine::Rgb& colour) {
    engine::Label* label = engine::Label::create(content, "HelveticaNeue", kTextSize);
    // Anchored at the top left, so show can place a line by its upper edge.
    label->setAnchorPoint(engine::Point(0, 1));
    label->setColor(colour);
    return label;
}

}  // namespace

SweepResultList::SweepResultList(std::string textPrefix) : prefix(std::move(textPrefix)) {}

// A prefix of "x" and the suffix "tip_exp" make the key "x.sweep.tip_exp".
const char* SweepResultList::text(const char* suffix) const {
    return GameUtils::getLocalizedString((prefix + ".sweep." + suffix).c_str());
}

void SweepResultList::add(const std::string& caption, const std::string& value, const engine::Rgb& colour) {
    // An empty value leaves the second label null, and show then places the caption alone.
    lines.push_back({lineLabel(caption, kTan), value.empty() ? nullptr : lineLabel(value, colour)});
}

void SweepResultList::addRun(unsigned number, unsigned experience, const std::vector<entities::DropItem>& drops) {
    const std::string key = prefix + ".sweep.tip_time";
    add(GameUtils::formatLocalized(key.c_str(), "u", number), "", kTan);
    add(text("tip_exp"), std::to_string(experience), engine::colours::white);
    const std::string itemKey = prefix + ".sweep.tip_iteminfo";
    for (const entities::DropItem& drop : drops) {
        // A drop without a template still gets its line, with an empty name and its count.
        const std::string name = drop.tpl ? drop.tpl->name : std::string();
        add(text("tip_item"), GameUtils::formatLocalized(itemKey.c_str(), "su", name.c_str(), unsigned(drop.count)),
            kPurple);
    }
}

void SweepResultList::addStatus(bool expired) { add(text(expired ? "tip_finish" : "tip_fighting"), "", kTan); }

void SweepResultList::show(engine::ScrollView* view, ScrollBar* bar) const {
    float height = 0;
    for (const Line& line : lines) height += line.head->getContentSize().height + kSpacing;
    height = std::max(0.0f, height - kSpacing);
    engine::Node* content = engine::Node::create();
    content->setContentSize(engine::Size(kWidth, height));
    // Lines go downwards from the top edge: with the height of 84 they start at 84, 52 and 20, and
    // the last one ends at 0.
    float top = height;
    for (const Line& line : lines) {
        line.head->setPosition(0, top);
        content->addChild(line.head);
        if (line.value) {
            line.value->setPosition(line.head->getContentSize().width, top);
            content->addChild(line.value);
        }
        top -= line.head->getContentSize().height + kSpacing;
    }
    view->setContainer(content);
    view->setContentSize(content->getContentSize());
    const float viewHeight = view->getViewSize().height;
    // Brings the content's top to the view's top: a view of 300 with 500 of content gives -200,
    // and with 84 of content gives 216.
    view->setContentOffset(engine::Point(0, viewHeight - height), false);
    bar->setVisible(height > viewHeight);
    // refresh reads the content size and container position, so it comes after both are set.
    if (bar->isVisible()) bar->refresh();
}

}  // namespace ui
