/*
 * Opens the friends window, sends one private line to a fixed friend and waits for his reply. The
 * steps share one value, the number of chat lines before sending, from which the last step tells
 * that both new lines are in. A step returns false while its window, selection or answer is not
 * ready, which reports Waiting.
 */
#include "FriendsWalk.h"

#include <iterator>
#include <string>
#include <vector>

#include "SceneWalk.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "ui/Button.h"
#include "ui/friends/ChatItem.h"
#include "ui/friends/ChatItemList.h"
#include "ui/friends/ChatPanel.h"
#include "ui/friends/FriendWindow.h"

namespace {

namespace friends = ui::friends;

// The start state's friend online, whom the demo's server plays.
constexpr std::uint32_t kFriend = 2001;

// Rows of other types in the list are skipped, so the size counts chat lines only.
std::vector<std::string> shownLines(friends::ChatPanel* panel) {
    std::vector<std::string> lines;
    for (engine::Node* row : panel->getChatList()->getScrollView()->getContainer()->getChildren())
        if (auto* line = dynamic_cast<friends::ChatItem*>(row)) lines.push_back(line->shownText());
    return lines;
}

}  // namespace

FriendsWalk* FriendsWalk::create() { return engine::createAutoreleased<FriendsWalk>(); }

// Indexes 0 to 2 name the three steps; 3 is past the end.
StepWalk::Beat FriendsWalk::takeStep(int index) {
    using Step = bool (FriendsWalk::*)();
    static constexpr Step steps[] = {&FriendsWalk::openFriends, &FriendsWalk::writeToFriend, &FriendsWalk::readAnswer};
    if (index >= int(std::size(steps))) return Beat::PastTheEnd;
    return (this->*steps[index])() ? Beat::Taken : Beat::Waiting;
}

bool FriendsWalk::openFriends() {
    // A repeated try does not open a second window over one already showing.
    if (!SceneWalk::shown<friends::FriendWindow>()) friends::FriendWindow::open(friends::FRIEND_TAB_FRIENDS, 0);
    auto* window = SceneWalk::shown<friends::FriendWindow>();
    if (!window) return false;
    engine::log("demo: friends window: %zu rows on the friends tab, %s friends", window->getChatPanel()->getRowCount(),
                window->getFriendCountLabel()->getText().c_str());
    picture("friends");
    return true;
}

bool FriendsWalk::writeToFriend() {
    auto* window = SceneWalk::shown<friends::FriendWindow>();
    if (!window) return false;
    friends::ChatPanel* panel = window->getChatPanel();
    panel->setSelect(kFriend);
    // The selection is checked before typing, so the line cannot go to another chat.
    if (panel->getSelectedUid() != kFriend) return false;
    panel->getInput()->setText(kLine);
    // The edit handler is called by hand, as no real keyboard edit ends here; the send button is
    // tested only after it.
    panel->editBoxEditingDidEnd(panel->getInput());
    if (!panel->getSendButton()->isEnabled()) return false;
    // Counted before the press, so the player's own line is among the new ones readAnswer expects.
    linesBefore_ = shownLines(panel).size();
    engine::log("demo: private chat with \"%s\": sending \"%s\"", panel->getTitleLabel()->getText().c_str(), kLine);
    picture("private-line");
    panel->getSendButton()->activate(nullptr);
    return true;
}

bool FriendsWalk::readAnswer() {
    auto* window = SceneWalk::shown<friends::FriendWindow>();
    if (!window) return false;
    const std::vector<std::string> lines = shownLines(window->getChatPanel());
    // his answer and the own line
    if (lines.size() < linesBefore_ + 2) return false;
    engine::log("demo: the private exchange: \"%s\"", lines.front().c_str());
    picture("private-answer");
    window->closeWindow(false);
    return true;
}
