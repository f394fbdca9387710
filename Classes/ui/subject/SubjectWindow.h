#pragma once

#include "shared/AutoObserver.h"
#include "ui/BaseWindow.h"

namespace engine {
class Object;
class Sprite;
}  // namespace engine
namespace entities {
struct SubjectTpl;
}

namespace ui::subject {

class SubjectListPanel;

// The server events: the list on the left, the gift-code panel or the chosen event on the right.
class SubjectWindow : public BaseWindow {
public:
    // The right-hand panel inside the panel background.
    static constexpr int kPanelTag = 520;

    static SubjectWindow* open();
    static SubjectWindow* create();
    ~SubjectWindow() override;

    bool init() override;
    void onMenuClick(engine::Object* sender);
    void onSubjectSelect(entities::SubjectTpl* subject);

    engine::Sprite* getPanelBackground() const { return panelBackground; }
    Button* getVcodeButton() const { return vcodeButton; }
    SubjectListPanel* getListPanel() const { return listPanel; }
    engine::Node* getRightPanel() const;

private:
    engine::Sprite* panelBackground = nullptr;
    Button* vcodeButton = nullptr;
    SubjectListPanel* listPanel = nullptr;
    shared::AutoObserver observer;
};

}  // namespace ui::subject
