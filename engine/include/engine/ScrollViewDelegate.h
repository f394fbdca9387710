#pragma once

namespace engine {

class ScrollView;

// Told about offset changes; zooming is never raised.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) { (void)view; }
    virtual void scrollViewDidZoom(ScrollView* view) { (void)view; }
};

}  // namespace engine
