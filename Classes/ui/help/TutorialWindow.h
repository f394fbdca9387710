#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ScrollViewDelegate.h"
#include "ui/BaseWindow.h"

namespace engine {
class Node;
class Object;
class ScrollView;
}  // namespace engine
namespace ui {
class LayoutBox;
class ScrollBar;
}  // namespace ui

namespace ui::help {

// The in-game manual: four topics on the left, the chosen one's sections on a scrolling page.
class TutorialWindow : public BaseWindow, public engine::ScrollViewDelegate {
public:
    // A section: its heading and its paragraphs, localized.
    struct TutorialItem {
        std::string title;
        std::vector<std::string> paragraphs;
    };
    // A topic and its sections.
    struct TutorialGroup {
        int id = 0;
        std::vector<TutorialItem> items;
    };

    static constexpr int kTopics = 4;

    static TutorialWindow* open();
    ~TutorialWindow() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

    void setTurorialId(int id);
    void onMenuClick(engine::Object* sender);

    Button* getTopicButton(int id) const;
    engine::ScrollView* getScrollView() const { return scrollView; }
    const std::map<int, TutorialGroup>& getGroups() const { return groups; }

private:
    void initLeft();
    void initRight();
    static TutorialGroup buildGroup(int id, const std::vector<int>& paragraphCounts);

    LayoutBox* buttonBox = nullptr;
    std::vector<Button*> topicButtons;
    engine::ScrollView* scrollView = nullptr;
    ScrollBar* scrollBar = nullptr;
    std::map<int, TutorialGroup> groups;
};

}  // namespace ui::help
