/*
 * Declares a layer that is also the delegate of its own edit box, with getters that hand its
 * controls to outside code. The control pointers are null until init has run, and the node tree
 * owns what they point to.
 */
#pragma once

#include <array>

#include "engine/EditBoxDelegate.h"
#include "engine/Layer.h"
#include "shared/AutoObserver.h"

namespace engine {
class EditBox;
}
namespace ui {
class Button;
}

namespace ui::friends {

class AddFriendItem;

// The add-friends tab: search by nickname and five recommended players with add-all.
class FriendsAddPanel : public engine::Layer, public engine::EditBoxDelegate {
public:
    // Sizes rows and bounds the loops over them; the table of row heights in the source file must
    // have as many entries.
    static constexpr std::size_t kRows = 5;
    static constexpr int kNameLimit = 12;

    static FriendsAddPanel* create();
    bool init() override;
    void onEnter() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    void refresh();
    void onSearch(engine::Object* sender);
    // Public for the tutorials.
    void onAddAll(engine::Object* sender);

    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxReturn(engine::EditBox* box) override;

    engine::EditBox* getEditBox() const { return editBox; }
    Button* getSearchButton() const { return searchButton; }
    Button* getAddAllButton() const { return addAllButton; }
    // An index past the last row gives null.
    AddFriendItem* getRow(std::size_t index) const { return index < rows.size() ? rows[index] : nullptr; }

private:
    engine::EditBox* editBox = nullptr;
    Button* searchButton = nullptr;
    Button* addAllButton = nullptr;
    std::array<AddFriendItem*, kRows> rows{};
    // Keeps onEnter from attaching the observer a second time.
    bool attached = false;
    shared::AutoObserver observer;
};

}  // namespace ui::friends
