#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/EditBoxDelegate.h"
#include "engine/Layer.h"
#include "shared/AutoObserver.h"
#include "shared/function.h"

namespace engine {
class EditBox;
class MenuItemSprite;
class Sprite;
}  // namespace engine

namespace ui {
class Button;
class Scale9Button;
}  // namespace ui

namespace ui::novice {

// The modal nickname entry: the forced tutorial's first naming (proposed names checked with the
// server, no way out without a name) and the rename card (a close button, no proposals).
class NicknameLayer : public engine::Layer, public engine::EditBoxDelegate {
public:
    static constexpr int TouchPriority = -128;
    static constexpr int MaxNameCharacters = 12;
    // Refused proposals in a row before the layer stops asking and leaves the roll to the player.
    static constexpr int MaxProposals = 5;
    // A proposed name is cut to this many bytes on a character boundary.
    static constexpr std::size_t MaxProposalBytes = 63;

    static NicknameLayer* create();
    bool init() override;

    // Adds the layer to the running scene; with rename it is the rename card.
    void show(bool rename);
    // The first naming; the callback continues the tutorial after a successful set.
    void show(const shared::function<void()>& next);
    void close();

    // The toast key refusing the name, or null when it may be sent.
    static const char* refusal(const std::string& name, const std::string& current);
    // 1 per ASCII or 2-byte character, 2 per 3-byte character.
    static std::size_t getLength(const std::string& text);

    // The lists the proposals draw from; the set-up reads them from the localized texts.
    void setNameLists(std::vector<std::string> last, std::vector<std::string> boys, std::vector<std::string> girls);

    void onEnter() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxReturn(engine::EditBox* box) override;

    void getRandomName();
    void onCheckNicknameBack(std::uint8_t result);
    void onSetNicknameCallback(unsigned char result);

    bool isRename() const { return rename; }
    const std::string& getProposedName() const { return proposedName; }
    engine::EditBox* getEditBox() const { return editBox; }
    Scale9Button* getRandomButton() const { return randomButton; }
    Button* getCloseButton() const { return closeButton; }
    engine::MenuItemSprite* getConfirmItem() const { return confirmItem; }

private:
    void buildPanel();
    void prepareRename();
    void prepareFirstNaming();
    bool proposeFacebookName();
    void onMenuHandler(engine::Object* sender);
    void confirm();
    void onNamed();
    bool queueSharePrompt();

    engine::EditBox* editBox = nullptr;
    engine::MenuItemSprite* confirmItem = nullptr;
    Scale9Button* randomButton = nullptr;
    Button* closeButton = nullptr;
    shared::function<void()> callback;
    bool rename = false;
    bool built = false;
    std::vector<std::string> lastNames;
    std::vector<std::string> boyNames;
    std::vector<std::string> girlNames;
    std::string proposedName;
    std::uint8_t facebookTries = 0;
    int refusals = 0;
    shared::AutoObserver observer;
};

}  // namespace ui::novice
