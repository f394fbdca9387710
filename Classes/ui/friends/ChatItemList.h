#pragma once

#include <cstdint>

#include "engine/Layer.h"
#include "engine/ScrollViewDelegate.h"

namespace engine {
class ScrollView;
class Sprite;
}  // namespace engine

namespace ui::friends {

// The messages of one channel, newest at the bottom; or, for the applications row, the pending
// friend applications.
class ChatItemList : public engine::Layer, public engine::ScrollViewDelegate {
public:
    // Rows are counted in 16 bits: a long-lived channel has more than 255 lines.
    static constexpr std::size_t kMaxRows = 255;

    static ChatItemList* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // applications: the pending applications instead of the channel.
    void refresh(std::uint32_t chatType, std::uint32_t uid, bool applications);

    engine::ScrollView* getScrollView() const { return scrollView; }
    engine::Node* getContainer() const { return container; }
    bool isShowingApplications() const;

private:
    float stackApplications();
    float stackMessages(std::uint32_t chatType, std::uint32_t uid);

    engine::ScrollView* scrollView = nullptr;
    engine::Node* container = nullptr;
    engine::Sprite* applicationsBackground = nullptr;
};

}  // namespace ui::friends
