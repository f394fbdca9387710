#pragma once

#include <string>
#include <vector>

#include "engine/Types.h"
#include "entities/DropItem.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine

namespace ui {

class ScrollBar;

// The results of a sweep as lines of a scroll view, from the top: per run its number, its
// experience and its items, then the status. Texts are "<prefix>.sweep.tip_*".
class SweepResultList {
public:
    static constexpr float kWidth = 230;

    explicit SweepResultList(std::string prefix);

    void addRun(unsigned number, unsigned experience, const std::vector<entities::DropItem>& drops);
    void addStatus(bool expired);
    // Replaces the view's content; content lower than the view is pinned to its top, bar hidden.
    void show(engine::ScrollView* view, ScrollBar* bar) const;

private:
    struct Line {
        engine::Label* head;
        engine::Label* value;
    };
    const char* text(const char* suffix) const;
    void add(const std::string& caption, const std::string& value, const engine::Rgb& colour);

    std::string prefix;
    std::vector<Line> lines;
};

}  // namespace ui
