/*
 * Checks how the bulletin window lays out the server's list and how the message that shows it
 * comes to its end. Bulletins arrive as a type, a title and a markup body; deliverBulletins builds
 * such a list from bodies made with segment, and pageTopDown reads the finished page back as plain
 * lines. A window can open before or after the list arrives, since a new list rebuilds an open
 * page.
 */
#include "ui/bulletin/BulletinWindow.h"

#include <algorithm>
#include <string>
#include <vector>

#include "dal/Subject.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "support/ServiceSceneFixture.h"
#include "ui/Scale9Button.h"
#include "ui/bulletin/BulletinMessage.h"

namespace {

using ui::bulletin::BulletinWindow;

// One line of the page, top to bottom: a title ("T:" text) or a segment (its text).
std::vector<std::string> pageTopDown(BulletinWindow* window) {
    // Children are not stored in reading order, so the lines are collected with their y position
    // and sorted. A segment is a label directly in the container, while a title is a label inside
    // another node.
    std::vector<std::pair<float, std::string>> placed;
    for (engine::Node* child : window->getScrollView()->getContainer()->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) {
            placed.emplace_back(child->getPositionY(), label->getText());
        } else {
            for (engine::Node* inner : child->getChildren()) {
                // The outer node's y is used because the title's own position is relative to that
                // node and can't be compared with the segments.
                if (auto* title = dynamic_cast<engine::Label*>(inner)) placed.emplace_back(child->getPositionY(), "T:" + title->getText());
            }
        }
    }
    // The y axis points up, so the highest value is the top line.
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> texts;
    for (const auto& [y, text] : placed) texts.push_back(text);
    return texts;
}

// Green and blue stay 0, so a test varies only the red part. The text goes in unescaped and must
// hold no markup.
std::string segment(int size, int red, const std::string& text) {
    return "<s><size>" + std::to_string(size) + "</size><color_r>" + std::to_string(red) +
           "</color_r><color_g>0</color_g><color_b>0</color_b><content>" + text + "</content></s>";
}

class BulletinWindowTest : public support::ServiceSceneFixture {
protected:
    void deliverBulletins(const std::vector<std::pair<int, std::string>>& entries) {
        std::string list;
        for (const auto& [type, body] : entries) {
            if (!list.empty()) list += ",";
            // The title is derived from the type, so type 1 shows as "title1". The body is placed
            // in the JSON as it is and must not contain a double quote.
            list += R"({"type": )" + std::to_string(type) + R"(, "first": "title)" + std::to_string(type) +
                    R"(", "body": ")" + body + R"("})";
        }
        deliver(R"({"message": "bulletins", "bulletins": [)" + list + "]}");
    }
};

TEST_F(BulletinWindowTest, BulletinsRunTopDownInArrivalOrderWithTheirSegments) {
    deliverBulletins({{1, "<b>" + segment(20, 255, "one-a") + segment(18, 9, "one-b") + "</b>"},
                      {2, "<b>" + segment(22, 0, "two-a") + segment(20, 0, "two-b") + "</b>"}});
    BulletinWindow* window = BulletinWindow::open(nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(pageTopDown(window),
              (std::vector<std::string>{"T:title1", "one-a", "one-b", "T:title2", "two-a", "two-b"}));
}

TEST_F(BulletinWindowTest, MarkupIntegersAreHeldToTheirRanges) {
    // Both ends of the ranges: red 99999 is held to 255 and -7 to 0, and the font sizes stop at
    // the window's two limits.
    deliverBulletins({{1, "<b>" + segment(2000000000, 99999, "huge") + segment(-5, -7, "tiny") + "</b>"}});
    BulletinWindow* window = BulletinWindow::open(nullptr);
    std::vector<engine::Label*> labels;
    for (engine::Node* child : window->getScrollView()->getContainer()->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) labels.push_back(label);
    }
    ASSERT_EQ(labels.size(), 2u);
    // The children run from the bottom of the page up, so index 1 is "huge", the first segment in
    // the markup, and index 0 is "tiny".
    EXPECT_EQ(labels[1]->getFontSize(), BulletinWindow::kMaxFontSize);
    EXPECT_EQ(labels[1]->getColor().r, 255);
    EXPECT_EQ(labels[0]->getFontSize(), BulletinWindow::kMinFontSize);
    EXPECT_EQ(labels[0]->getColor().r, 0);
}

TEST_F(BulletinWindowTest, AnEmptyListIsAnEmptyPageOfNoHeight) {
    // No list has been delivered, so the window must cope with having nothing to show.
    BulletinWindow* window = BulletinWindow::open(nullptr);
    EXPECT_TRUE(window->getScrollView()->getContainer()->getChildren().empty());
    EXPECT_EQ(window->getScrollView()->getContentSize().height, 0);
}

TEST_F(BulletinWindowTest, TheMessageEndsWhenTheWindowGoesAndANewListRebuildsThePage) {
    ui::bulletin::BulletinMessage* message = ui::bulletin::BulletinMessage::create();
    // The test's own reference, given back by the release at the end. It keeps the message valid
    // for isDone after the window has closed.
    message->retain();
    message->onExecute();
    BulletinWindow* window = nullptr;
    // onExecute returns no window, so it is looked up among the children of the running scene.
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
        if (auto* found = dynamic_cast<BulletinWindow*>(child)) window = found;
    }
    ASSERT_NE(window, nullptr);
    deliverBulletins({{1, "<b>" + segment(20, 1, "late") + "</b>"}});
    EXPECT_EQ(pageTopDown(window), (std::vector<std::string>{"T:title1", "late"}));
    // The message stays unfinished as long as its window is open, and a rebuilt page must not end
    // it.
    EXPECT_FALSE(message->isDone());
    window->getKnownButton()->activate(nullptr);
    EXPECT_TRUE(message->isDone());
    message->release();
}

}  // namespace
