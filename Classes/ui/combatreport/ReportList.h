#pragma once

#include "engine/Layer.h"
#include "engine/ScrollViewDelegate.h"

namespace engine {
class Node;
class ScrollView;
}  // namespace engine

namespace ui::combatreport {

// The notices in the service's type order, the last one highest, scrolled to the top.
class ReportList : public engine::Layer, public engine::ScrollViewDelegate {
public:
    static ReportList* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void refreshList();

    engine::ScrollView* getScrollView() const { return scrollView; }
    engine::Node* getContainer() const { return container; }

private:
    engine::ScrollView* scrollView = nullptr;
    engine::Node* container = nullptr;
    bool touchRegistered = false;
};

}  // namespace ui::combatreport
