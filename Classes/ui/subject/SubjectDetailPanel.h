/*
 * Declares the panel that shows one subject and handles its reward buttons. It acts as the
 * delegate of its own scroll view to keep the scroll bar in step, and it exposes the drawn widgets
 * through getters. Those widgets are replaced by each rebuild, so pointers from the getters should
 * not be kept across uiUpdate.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Layer.h"
#include "engine/ScrollViewDelegate.h"
#include "shared/AutoObserver.h"

namespace engine {
class Label;
class Node;
class ScrollView;
}  // namespace engine
namespace entities {
struct SubjectTpl;
}
namespace ui {
class ScrollBar;
class Scale9Button;
}  // namespace ui
namespace ui::bag {
class ItemSlot;
}

namespace ui::subject {

// One event's rules, progress, time window and reward tiers. It keeps the event's id, so a list
// reply that replaces the records rebuilds it from the new record or removes it.
class SubjectDetailPanel : public engine::Layer, public engine::ScrollViewDelegate {
public:
    static constexpr float kWidth = 512;
    static constexpr float kHeight = 522;

    // A reward tier as drawn.
    struct TierRow {
        // The progress value the tier asks for; the button's tag holds the same number.
        std::uint32_t threshold = 0;
        // The widgets belong to the scroll content, so these pointers do not own them.
        Scale9Button* button = nullptr;
        engine::Label* line = nullptr;
        std::vector<bag::ItemSlot*> slots;
        // At least 1 once drawn, because a tier without drops still takes up an empty row.
        unsigned rows = 0;
    };

    static SubjectDetailPanel* create(const entities::SubjectTpl& subject);
    ~SubjectDetailPanel() override;

    void onEnter() override;
    void onExit() override;
    virtual bool initWithTpl(const entities::SubjectTpl& subject);
    void scrollViewDidScroll(engine::ScrollView* view) override;

    void uiUpdate();
    void onMenuClick(engine::Object* sender);
    void onSlotClick(engine::Object* sender);

    std::uint32_t getSubjectId() const { return subjectId; }
    engine::Label* getTitleLabel() const { return titleLabel; }
    engine::ScrollView* getScrollView() const { return scrollView; }
    // Ordered as drawn, from the bottom up: the subject's last tier comes first.
    const std::vector<TierRow>& getTiers() const { return tiers; }
    engine::Label* getProgressLabel() const { return progressLabel; }
    engine::Label* getTimeAreaLabel() const { return timeAreaLabel; }
    engine::Label* getTimeLeftLabel() const { return timeLeftLabel; }

private:
    // Null once the subject is no longer in the list.
    const entities::SubjectTpl* findTpl() const;
    void onListReplaced();
    // Takes the height to start from and returns the height for the next part, as the two row
    // methods below do.
    float addTier(engine::Node* content, const entities::SubjectTpl& subject, std::size_t index, float y);
    float addIconRow(engine::Node* content, const char* icon, engine::Label* text, float y);
    float addTimeRow(engine::Node* content, const entities::SubjectTpl& subject, float y);

    std::uint32_t subjectId = 0;
    engine::Label* titleLabel = nullptr;
    engine::ScrollView* scrollView = nullptr;
    // May stay null, so each use checks it.
    ScrollBar* scrollBar = nullptr;
    std::vector<TierRow> tiers;
    engine::Label* progressLabel = nullptr;
    engine::Label* timeAreaLabel = nullptr;
    engine::Label* timeLeftLabel = nullptr;
    shared::AutoObserver observer;
};

}  // namespace ui::subject
