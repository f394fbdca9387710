/*
 * Declares the layer that puts the player's status, menus, chat and badges over a scene, in a city
 * or a map variant picked by the type given to create. Clicks are told apart by one tag enum that
 * covers both the menu items and the plain buttons. Game changes come in through the on...
 * handlers, and the private build and rebuild methods turn the state into widgets held as raw
 * pointers. Those pointers start out null, so the getters return null until the matching widget
 * has been built.
 */
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Layer.h"
#include "entities/Enums.h"
#include "shared/AutoObserver.h"
#include "shared/Event.h"
#include "shared/function.h"
#include "ui/WindowsType.h"

namespace engine {
class Array;
class CharMapLabel;
class Label;
class Menu;
class MenuItemSprite;
class Sprite;
}  // namespace engine

namespace entities {
// The incomplete type is enough here because QuestInfo is used only through pointers; code that
// reads its fields needs the full definition.
struct QuestInfo;
}

namespace ui {
class BaseWindow;
class Button;
class ProgressBar;
}  // namespace ui

namespace ui::vip {
class VipTag;
}

namespace scene::main {

class EnergyGiftBag;
class NoticeTip;
class OpeningPanel;
class QuestTrackPanel;

// Unscoped, so the enumerators are visible across the whole scene::main namespace and convert to
// int without a cast.
enum MenuType { MENU_TYPE_CITY = 0, MENU_TYPE_MAP = 1 };
enum SwitchButtonArrowState { ARROW_STATE_UNFOLDED = 0, ARROW_STATE_FOLDED = 1 };

// The heads-up menu of the city (type 0) and of the world map (type 1).
class MainMenuLayer : public engine::Layer {
public:
    // Everything the menu answers a click of; the tag of its item or button.
    enum Item {
        // Numbering starts at 0 and has no gaps, because each value up to ITEM_BAG (15) is also an
        // index into the items array. A new item must go before ITEM_COUNT, which then grows the
        // array by itself.
        ITEM_GIFT, ITEM_SUBJECT, ITEM_HELPER, ITEM_CHARGE, ITEM_FIRST_CHARGE, ITEM_UPDATE_REWARD, ITEM_QUEST,
        ITEM_STORY, ITEM_FRIEND, ITEM_TUTORIAL, ITEM_HOROSCOPE, ITEM_GUILD, ITEM_SPELL, ITEM_ARMY, ITEM_WORKSHOP,
        ITEM_BAG, ITEM_COUNT,
        // Buttons start at 100 so that their tags stay clear of the items: ITEM_COUNT is 16 now,
        // and BUTTON_SWITCH follows as 101. Items must not grow past tag 99, or one tag would mean
        // two things. Button values have no slot in the items array.
        BUTTON_EXIT = 100, BUTTON_SWITCH, BUTTON_CDLIST, BUTTON_MALL, BUTTON_RANKING, BUTTON_MAIL, BUTTON_CHAT,
        BUTTON_AVATAR, BUTTON_AUTO_MOVE, BUTTON_MESSAGE, BUTTON_FB,
    };
    // Unfolding takes 2.5 times as long as folding, 0.5 against 0.2 seconds, so code that waits
    // for the tool bar must pick the duration by direction.
    static constexpr float kUnfoldSeconds = 0.5f;
    static constexpr float kFoldSeconds = 0.2f;
    static constexpr float kChatSlideSeconds = 0.3f;
    static constexpr float kSpacing = 15;
    static constexpr float kEffectSeconds = 0.3f;
    // Where the bag fly-in sprite waits before its first flight.
    static constexpr float kFlyInRestY = -520;

    static MainMenuLayer* create(MenuType type);
    ~MainMenuLayer() override;
    // Virtual, but create is static and cannot choose a subclass by itself, so a subclass that
    // overrides this needs its own way of being constructed.
    virtual bool initWithType(MenuType type);
    void onEnter() override;
    void onExit() override;

    void setToolBarState(SwitchButtonArrowState state, bool animated);
    void updateLevelVisible(std::uint16_t level);
    engine::Sprite* createMenuWithBg(const char* image);
    void onMenuClick(engine::Object* sender);
    void onVipClick();
    void setMenuEnable(bool enabled);
    void updateTime(float tick);

    void onCharacterUpdate();
    void onCharacterLevelUp(std::uint16_t level);
    void onCharacterEnergyUpdate(std::uint16_t energy);
    void onVipLevelUp(std::uint16_t vipLevel);
    void onCDListUpdate();
    void onChatUpdate(entities::ChatType type);
    void updateChatCount();
    void onChatReceiveUpdate();
    void onFirstChargeUpdate();
    void onWindowOpen(bool opened, ui::WindowsType kind, ui::BaseWindow* window);
    void onSubjectNotifyNew();
    void setGuildStoryEffect();
    void onUpdateGuildSignupState(std::uint8_t state);
    void onUpdateResourceReward();
    // One wallet gain and one new item of the monitor's queues fly across the layer.
    void showItemEffect(float dt);
    void stopEffect(engine::Node* node);
    // The looping attention glow on an item, made on first use; null while never shown.
    engine::Sprite* getGlow(Item item) const;
    void onCombatReportUpdate();
    void onAutoMoveUpdate();
    void copyAutoMove(float dt);
    bool isAutoMovePressed() const { return autoMovePressed; }
    NoticeTip* getMessageBadge() const { return messageBadge; }
    void onQuestUpdate();
    void checkQuestGuide();
    void disableQuestGuide();
    // Quests by the priority of their condition type, lower first.
    static bool compareQuestPriority(const entities::QuestInfo* a, const entities::QuestInfo* b);

    shared::function<void()> exitCallback;
    // The last queued item has flown into the bag.
    shared::Event<void()> itemEffectFinishedEvent;

    MenuType getMenuType() const { return menuType; }
    bool isMenuEnabled() const { return menuEnabled; }
    // Takes only the ITEM_ values below ITEM_COUNT. The index is not checked, so a BUTTON_ value
    // such as 100 would read far beyond the 16 slots; buttons are fetched with getButton.
    engine::MenuItemSprite* getItem(Item item) const { return items[item]; }
    // Whether the item is in one of the three menus now.
    bool isItemPresent(Item item) const;
    engine::Menu* getTopMenu() const { return topMenu; }
    engine::Menu* getRightMenu() const { return rightMenu; }
    engine::Menu* getBottomMenu() const { return bottomMenu; }
    // Returns a reference to the member, so it follows later changes and lasts only as long as the
    // layer; copy the point to keep an earlier position.
    const engine::Point& getRightHome() const { return rightHome; }
    const engine::Point& getBottomHome() const { return bottomHome; }
    engine::Node* getChatPanel() const { return chatPanel; }
    engine::Sprite* getArrow() const { return arrow; }
    ui::Button* getButton(Item button) const;
    NoticeTip* getCDListBadge() const { return cdListBadge; }
    NoticeTip* getMailBadge() const { return mailBadge; }
    NoticeTip* getFriendBadge() const { return friendBadge; }
    NoticeTip* getSpellBadge() const { return spellBadge; }
    NoticeTip* getQuestBadge() const { return questBadge; }
    NoticeTip* getGuildBadge() const { return guildBadge; }
    ui::vip::VipTag* getVipTag() const { return vipTag; }
    engine::Sprite* getBagFlySprite() const { return bagFly; }
    QuestTrackPanel* getQuestTrackPanel() const { return questTracker; }
    OpeningPanel* getOpeningPanel() const { return openingPanel; }
    EnergyGiftBag* getEnergyGiftBag() const { return energyGiftBag; }
    engine::CharMapLabel* getClock() const { return clock; }
    engine::Label* getNickname() const { return nickname; }
    engine::Label* getLevelLabel() const { return levelLabel; }
    engine::Label* getGoldLabel() const { return goldLabel; }
    engine::CharMapLabel* getEnergyDigits() const { return energyDigits; }
    ui::ProgressBar* getEnergyBar() const { return energyBar; }
    engine::Sprite* getEnergyEmpty() const { return energyEmpty; }
    // Hands out only the first label of the pair; the second has no getter.
    engine::CharMapLabel* getBloodDigits() const { return bloodDigits[0]; }
    ui::ProgressBar* getExperienceBar() const { return experienceBar; }
    const std::vector<engine::Label*>& getChatLabels() const { return chatLabels; }
    engine::Sprite* getChatGlow() const { return chatGlow; }

private:
    void createItems();
    void buildCharacterPanel();
    void buildCorner();
    // A "/" with digits on each side at the point of the panel; returns the two digit labels.
    std::array<engine::CharMapLabel*, 2> addFraction(const engine::Point& at);
    void buildLeftColumn();
    void buildBottomBar();
    ui::Button* makeButton(const char* normal, const char* pressed, Item tag);
    void setGlow(Item item, bool shown);
    void rebuildTopMenu(std::uint16_t level);
    void rebuildRightMenu(std::uint16_t level);
    void rebuildBottomMenu(std::uint16_t level);
    // The old menu is passed by value as a pointer, so the member that held it changes only when
    // the caller stores the returned menu there.
    engine::Menu* replaceMenu(engine::Menu* old, const std::vector<engine::MenuItemSprite*>& shown);
    void openFor(Item item);
    void buildFbButton();
    void updateGuildBadge(std::uint16_t level);
    bool helperGlowWanted(std::uint16_t level) const;
    void flyWalletGain();
    void flyNewItem();
    void placeBagFlySprite();
    bool gateOpen(std::uint16_t gate) const;

    // Reads as city until it is assigned, so code that branches on the type must run after that.
    MenuType menuType = MENU_TYPE_CITY;
    bool menuEnabled = true;
    engine::Array* itemList = nullptr;
    // Sized by ITEM_COUNT and indexed by Item; the braces set every slot to null.
    std::array<engine::MenuItemSprite*, ITEM_COUNT> items{};
    engine::Sprite* panel = nullptr;
    engine::Label* nickname = nullptr;
    engine::Label* levelLabel = nullptr;
    engine::Label* goldLabel = nullptr;
    engine::Label* diamondLabel = nullptr;
    engine::Label* boundDiamondLabel = nullptr;
    // Same shape as the pair returned by addFraction, one label for each side of the slash.
    std::array<engine::CharMapLabel*, 2> bloodDigits{};
    engine::CharMapLabel* energyDigits = nullptr;
    ui::ProgressBar* energyBar = nullptr;
    engine::Sprite* energyEmpty = nullptr;
    ui::ProgressBar* experienceBar = nullptr;
    engine::Sprite* mallPlate = nullptr;
    engine::Sprite* rankingPlate = nullptr;
    engine::CharMapLabel* clock = nullptr;
    std::vector<ui::Button*> buttons;
    NoticeTip* mailBadge = nullptr;
    NoticeTip* cdListBadge = nullptr;
    NoticeTip* questBadge = nullptr;
    NoticeTip* friendBadge = nullptr;
    NoticeTip* spellBadge = nullptr;
    NoticeTip* messageBadge = nullptr;
    NoticeTip* guildBadge = nullptr;
    ui::vip::VipTag* vipTag = nullptr;
    engine::Sprite* bagFly = nullptr;
    bool autoMovePressed = false;
    engine::Menu* topMenu = nullptr;
    engine::Menu* rightMenu = nullptr;
    engine::Menu* bottomMenu = nullptr;
    engine::Point rightHome;
    engine::Point bottomHome;
    engine::Node* chatPanel = nullptr;
    engine::Sprite* chatGlow = nullptr;
    std::vector<engine::Label*> chatLabels;
    engine::Sprite* arrow = nullptr;
    QuestTrackPanel* questTracker = nullptr;
    OpeningPanel* openingPanel = nullptr;
    EnergyGiftBag* energyGiftBag = nullptr;
    // Unsigned, so counting down from 0 would wrap round to 4294967295 and not give a negative
    // value.
    std::uint32_t questGuideTicks = 0;
    float barHeight = 0;
    // Declared last, so it is destroyed first, while the other members still exist. A member added
    // below it would already be gone when the observer is destroyed.
    shared::AutoObserver observer;
};

}  // namespace scene::main
