#pragma once

#include <cstdint>
#include <vector>

#include "engine/EditBoxDelegate.h"
#include "engine/Layer.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"
#include "entities/Enums.h"
#include "shared/AutoObserver.h"
#include "ui/friends/FriendTabs.h"

namespace engine {
class EditBox;
class Label;
class Sprite;
class TableView;
}  // namespace engine
namespace entities {
struct FriendInfo;
struct GuildMember;
}  // namespace entities
namespace ui {
class Button;
}

namespace ui::friends {

class ChatItemList;
class FriendInfoLayer;
class FriendItem;

// The friend window's shared panel: the player table on the left; on the right a title bar over
// the tab's chat list or the selected player's card, with the input line below. The selection
// is a uid (or the applications flag), looked up in the service whenever it is used.
class ChatPanel : public engine::Layer,
                  public engine::TableViewDataSource,
                  public engine::TableViewDelegate,
                  public engine::EditBoxDelegate {
public:
    static constexpr int kInputLimit = 50;

    static ChatPanel* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void refresh(FriendTabs tab);
    // A uid of 0 selects nothing; selects only a row that shows that player.
    void setSelect(std::uint32_t uid);
    void selectApplications();
    void showInfo(bool card);
    void onFriendsUpdate();
    void onMenuHandler(engine::Object* sender);

    unsigned cellCount(engine::TableView* table) override;
    engine::Size tableCellSize(engine::TableView* table) override;
    engine::TableCell* cellAt(engine::TableView* table, unsigned index) override;
    void cellTouched(engine::TableView* table, engine::TableCell* cell) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

    int getTab() const { return tab; }
    std::uint32_t getSelectedUid() const { return selectedUid; }
    bool isApplicationsSelected() const { return applicationsSelected; }
    // Live records of the selection, or null.
    entities::FriendInfo* selectedFriend() const;
    entities::GuildMember* selectedMember() const;
    std::size_t getRowCount() const { return rows.size(); }

    engine::TableView* getTable() const { return table; }
    ChatItemList* getChatList() const { return chatList; }
    FriendInfoLayer* getCard() const { return card; }
    engine::EditBox* getInput() const { return input; }
    Button* getSendButton() const { return sendButton; }
    Button* getInfoButton() const { return infoButton; }
    Button* getReturnButton() const { return returnButton; }
    Button* getBanButton() const { return banButton; }
    Button* getUnbanButton() const { return unbanButton; }
    engine::Sprite* getTitleBar() const { return titleBar; }
    engine::Label* getTitleLabel() const { return titleLabel; }

private:
    struct Row {
        std::uint32_t uid = 0;
        bool applications = false;
    };

    void collectRows();
    void dropGoneSelection();
    void selectRow(const Row& row, FriendItem* cell);
    void markSelected();
    void updateChat();
    void updateSendState();
    void updateGuildMemberState();
    void onChatUpdate(entities::ChatType chatType);
    // Whether every recent chat partner has a row (on the private chats tab).
    bool listsEveryPartner() const;
    std::uint32_t channel() const;
    std::string guildTitle() const;
    bool isPrivateTab() const { return tab == FRIEND_TAB_FRIENDS || tab == FRIEND_TAB_PRIVATE; }
    Button* makeButton(const char* stem, float x, float y);

    int tab = -1;
    bool tabChanged = false;
    std::vector<Row> rows;
    std::uint32_t selectedUid = 0;
    bool applicationsSelected = false;
    bool cardShowing = false;
    engine::TableView* table = nullptr;
    engine::Sprite* titleBar = nullptr;
    engine::Label* titleLabel = nullptr;
    Button* infoButton = nullptr;
    Button* returnButton = nullptr;
    Button* banButton = nullptr;
    Button* unbanButton = nullptr;
    ChatItemList* chatList = nullptr;
    FriendInfoLayer* card = nullptr;
    engine::EditBox* input = nullptr;
    Button* sendButton = nullptr;
    shared::AutoObserver observer;
};

}  // namespace ui::friends
