#pragma once

#include <cstdint>

#include "engine/Node.h"

namespace engine {
class NineSlice;
class ScrollView;
}  // namespace engine

namespace ui {

// A passive track and thumb beside a scroll view: the thumb's length shows how much of the
// content is visible, its place follows the offset, and it squeezes while the content is pulled
// past an end. Hidden while the content fits.
class ScrollBar : public engine::Node {
public:
    static constexpr float kShortestThumb = 80;

    // The view is not retained; null fails the creation. A zero size takes the track's own width
    // and the view's length.
    static ScrollBar* createAssociative(engine::ScrollView* view);
    static ScrollBar* createAssociative(engine::ScrollView* view, const engine::Size& size);

    using engine::Node::init;
    bool initAssociative(engine::ScrollView* view, const engine::Size& size);
    // After the view's content size changed.
    void refresh();
    // Whenever the view scrolls.
    void updataPos();

    engine::NineSlice* getTrack() const { return track; }
    engine::NineSlice* getThumb() const { return thumb; }
    float getThumbLength() const { return thumbLength; }

private:
    void layoutBar();
    bool isVertical() const;
    // Along the bar and across it, so that one formula serves both directions.
    float along(const engine::Size& size) const;
    float across(const engine::Size& size) const;
    engine::Size sized(float alongLength, float acrossLength) const;
    engine::Point placed(float alongPosition, float acrossPosition) const;
    // The thumb's length for a pull past an end of the given depth (0 at rest).
    float squeezed(float pull, float viewLength) const;

    engine::ScrollView* scrollView = nullptr;
    engine::NineSlice* track = nullptr;
    engine::NineSlice* thumb = nullptr;
    uint16_t endMargin = 5;
    uint16_t sideInset = 6;
    float thumbLength = 0;
    engine::Size barSize;
};

}  // namespace ui
