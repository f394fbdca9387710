/*
 * Plays a guild member's tour through the game's own windows. takeStep picks a member function
 * from a fixed table by index; a typical step finds or opens its window, logs and pictures what it
 * shows, then presses something. Returning false means the step is still waiting, so its code has
 * to bear being run again, while true ends it. Actions that need an answer are split in two: one
 * step presses, and the next watches the dal data, a button or a callback. What the second half
 * needs is kept in guildLevel_, storedItem_, applicant_ and bought_, so the order of the table
 * matters.
 */
#include "GuildWalk.h"

#include <algorithm>
#include <iterator>

#include "PeerWait.h"
#include "SceneWalk.h"
#include "dal/Bag.h"
#include "dal/Character.h"
#include "dal/Guild.h"
#include "engine/CharMapLabel.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/TableView.h"
#include "entities/GuildInfo.h"
#include "entities/ItemInfo.h"
#include "entities/ItemTpl.h"
#include "scene/SceneMgr.h"
#include "scene/SceneType.h"
#include "scene/game/guild/UIGuildStoryLayer.h"
#include "scene/main/MainMenuLayer.h"
#include "testing/NodeQueries.h"
#include "testing/TouchInput.h"
#include "testing/WidgetHooks.h"
#include "ui/Button.h"
#include "ui/LayoutBox.h"
#include "ui/PageView.h"
#include "ui/Scale9Button.h"
#include "ui/bag/ItemSlot.h"
#include "ui/Tabs.h"
#include "ui/guild/AltarWindow.h"
#include "ui/guild/BuildItem.h"
#include "ui/guild/CreateGuildWindow.h"
#include "ui/guild/GuildBuilding.h"
#include "ui/guild/GuildInfoWindow.h"
#include "ui/guild/GuildListTable.h"
#include "ui/guild/GuildListWindow.h"
#include "ui/guild/GuildMember.h"
#include "ui/guild/GuildUtils.h"
#include "ui/guild/SpellWindow.h"
#include "ui/guild/StoryWindow.h"
#include "ui/guild/admin/ApprovalCell.h"
#include "ui/guild/admin/ApprovalWindow.h"
#include "ui/guild/building/UpgradeWindow.h"
#include "ui/guild/donate/DonateWindow.h"
#include "ui/guild/mall/BuyWindow.h"
#include "ui/guild/mall/GoodsItem.h"
#include "ui/guild/mall/MallWindow.h"
#include "ui/guild/spell/SpellGoodsItem.h"
#include "ui/guild/story/MessageGameOver.h"
#include "ui/guild/story/RangeWindow.h"
#include "ui/guild/story/StoryStart.h"
#include "ui/guild/warehouse/BagItemsPanel.h"
#include "ui/guild/warehouse/ItemsPanel.h"
#include "ui/guild/warehouse/WarehouseWindow.h"
#include "ui/guild/warehouse/WorehouseTip.h"

namespace {

using engine::testing::TouchInput;
namespace guild = ui::guild;

// The home's rows by building: the hall's row leads to the guild battle.
constexpr std::uint32_t kHall = 1;
constexpr std::uint32_t kMall = 2;
constexpr std::uint32_t kAltar = 3;
constexpr std::uint32_t kSkills = 4;
constexpr std::uint32_t kWarehouse = 5;
// Places from 200 up belong to the warehouse and lower ones to the bag, so one item's grid number
// tells where it lies. Grid 203 is slot 3 of the warehouse panel.
constexpr std::uint16_t kFirstStoreGrid = 200;
// The home's tabs.
constexpr unsigned kHomeTab = 0;
constexpr unsigned kMembersTab = 1;

// Null while no such window is up; the steps take that as a reason to open it or to wait.
template <class T>
T* shown() {
    return SceneWalk::shown<T>();
}

// The windows take every touch at their own priority: their buttons are pressed as a tap would.
void press(ui::ClickableNode* button) {
    // Goes straight to the button's activate, so no touch has to get past the window's priority. A
    // null button is ignored.
    if (button) button->activate(nullptr);
}

// Closes by the window's own close button; the facilities then reopen the home.
void closeByButton(ui::BaseWindow* window) {
    // Null is accepted because several steps pass the result of shown() on unchecked.
    if (!window) return;
    if (window->getCloseButton()) press(window->getCloseButton());
    else window->closeWindow(true);
}

const entities::GuildMember* ownMember() { return guild::GuildUtils::ownMember(); }

// The kind alone is not enough: while another scene is pending, the current one is about to be
// replaced, and a step must not act on it.
bool sceneIs(int kind) { return scene::SceneMgr::currentScene == kind && !engine::testing::pendingScene(); }

// Gives 0 while the own member record is absent, so the log lines can use it without a check.
unsigned ownContribution() { return ownMember() ? unsigned{ownMember()->contribution} : 0u; }

// The bag's first item the storehouse takes: a cell holding one.
ui::bag::ItemSlot* firstHeldCell(guild::BagItemsPanel* panel) {
    // Both tests matter to storeItem, which reads the template's name for its log and keeps the
    // uid to find the item again after it has moved. Null means no cell in the panel holds an
    // item.
    for (std::uint32_t index = 0; index < guild::BagItemsPanel::kMaxOpen; ++index) {
        ui::bag::ItemSlot* cell = panel->findSlot(index);
        if (cell && cell->itemTpl && cell->uid != 0) return cell;
    }
    return nullptr;
}

}  // namespace

GuildWalk* GuildWalk::create() { return engine::createAutoreleased<GuildWalk>(); }

// Runs the step at this index once and turns its bool into a beat. The index is compared with the
// table's size before it is used: with 26 entries, 25 is leaveGuild and 26 reports the end.
StepWalk::Beat GuildWalk::takeStep(int index) {
    using Step = bool (GuildWalk::*)();
    // The order is part of the logic. A step that starts something stands directly before the one
    // that waits for its result, and the facility steps rely on the previous window having closed
    // back to the home. A new step has to keep both.
    static constexpr Step steps[] = {
        &GuildWalk::openHome,    &GuildWalk::donate,       &GuildWalk::afterDonation, &GuildWalk::upgrade,
        &GuildWalk::afterUpgrade, &GuildWalk::learnSkill,  &GuildWalk::afterLearning, &GuildWalk::openMall,
        &GuildWalk::buyGoods,    &GuildWalk::afterPurchase, &GuildWalk::storeItem,    &GuildWalk::takeItemBack,
        &GuildWalk::afterTaking, &GuildWalk::bless,        &GuildWalk::afterSpin,     &GuildWalk::showMembers,
        &GuildWalk::approve,     &GuildWalk::afterApproval, &GuildWalk::readChronicle, &GuildWalk::openGuildList,
        &GuildWalk::openCreation, &GuildWalk::openStory,
        &GuildWalk::enterBattle, &GuildWalk::inBattle,     &GuildWalk::afterBattle,   &GuildWalk::leaveGuild};
    if (index >= int(std::size(steps))) return Beat::PastTheEnd;
    return (this->*steps[index])() ? Beat::Taken : Beat::Waiting;
}

bool GuildWalk::openHome() {
    auto* menu = shown<scene::main::MainMenuLayer>();
    engine::MenuItemSprite* item = menu ? menu->getItem(scene::main::MainMenuLayer::ITEM_GUILD) : nullptr;
    if (!item) return false;
    // Tapped again on each try until the home is found. The log and the picture come after that
    // check, so they are made once.
    TouchInput::tapNode(item);
    auto* home = shown<guild::GuildInfoWindow>();
    if (!home) return false;
    const entities::GuildInfo& info = dal::gGuild->guildInfo;
    engine::log("demo: guild home of \"%s\": level %u, funds %u, %zu members, own contribution %u", info.name.c_str(),
                unsigned{info.level}, unsigned{info.funds}, dal::gGuild->members.size(), ownContribution());
    picture("home");
    return true;
}

bool GuildWalk::donate() {
    auto* home = shown<guild::GuildInfoWindow>();
    if (!home) return false;
    press(home->getHomeTab()->getDonateBtn());
    auto* window = shown<guild::DonateWindow>();
    if (!window) return false;
    // The amount is typed into the box before the gold button is pressed, since the donation is
    // read from there. The log line takes the box's own text, which shows what the box really
    // accepted.
    engine::testing::typeText(window->getGoldBox(), kDonatedGold);
    engine::log("demo: donating %s gold of %u", window->getGoldBox()->getText().c_str(), dal::gCharacter->wallet.gold);
    picture("donate");
    press(window->getGoldButton());
    return true;
}

bool GuildWalk::afterDonation() {
    auto* window = shown<guild::DonateWindow>();
    // The button comes back with the server's answer.
    if (!window || !window->getGoldButton()->isEnabled()) return false;
    engine::log("demo: donated: own contribution %s, guild funds %s, gold %u",
                window->getContributionDigits()->getText().c_str(), window->getWealthDigits()->getText().c_str(),
                dal::gCharacter->wallet.gold);
    picture("donated");
    // The upgrade step looks for the home, so the donation window has to go first.
    closeByButton(window);
    return true;
}

bool GuildWalk::upgrade() {
    auto* home = shown<guild::GuildInfoWindow>();
    if (!home) return false;
    press(home->getHomeTab()->getUpgradeButton());
    auto* window = shown<guild::UpgradeWindow>();
    if (!window) return false;
    // Remembered before the press, because afterUpgrade recognises success by the level differing
    // from this one.
    guildLevel_ = dal::gGuild->guildInfo.level;
    engine::log("demo: building upgrade: \"%s\" next \"%s\", %s, %s", window->getCurrentLabel()->getText().c_str(),
                window->getNextLabel()->getText().c_str(), window->getCostLabel()->getText().c_str(),
                window->getUpgradeButton()->isEnabled() ? "upgrading" : "not open");
    picture("upgrade");
    // A disabled button is passed over and the step still counts as taken; afterUpgrade then runs
    // out its short wait and the tour goes on.
    if (window->getUpgradeButton()->isEnabled()) press(window->getUpgradeButton());
    return true;
}

bool GuildWalk::afterUpgrade() {
    auto* window = shown<guild::UpgradeWindow>();
    // Three ways out: the window is gone, the level has changed, or waited() has reached 3. If the
    // level was 2, seeing 3 ends the wait at once, while an upgrade that was not possible leaves
    // it at 2 and the step passes after the wait.
    if (window && dal::gGuild->guildInfo.level == guildLevel_ && waited() < 3) return false;
    engine::log("demo: the guild is at level %u, funds %u", unsigned{dal::gGuild->guildInfo.level},
                unsigned{dal::gGuild->guildInfo.funds});
    picture("upgraded");
    if (window) press(window->getCloseBtn());
    return true;
}

// Searches the home tab's rows for the building type and presses that row's go button. True says
// that the button was pressed, not that the window is already open, so callers look for the window
// themselves.
bool GuildWalk::goToFacility(std::uint32_t building) {
    auto* home = shown<guild::GuildInfoWindow>();
    if (!home) return false;
    for (guild::BuildItem* row : engine::testing::findAll<guild::BuildItem>(home->getHomeTab())) {
        if (row->getBuildingType() != building) continue;
        // A locked row gives the same false as a missing one, so the calling step stays waiting
        // and this line is logged on each try.
        if (!row->isUnlocked()) {
            engine::log("demo: the guild's row of building %u is locked", static_cast<unsigned>(building));
            return false;
        }
        press(row->getGoButton());
        return true;
    }
    return false;
}

template <class Window>
Window* GuildWalk::facility(std::uint32_t building) {
    // The row is pressed only while the window is absent, so a repeated step does not press it
    // again behind an open window. The second lookup catches a window that came up during the
    // press and otherwise returns null.
    if (!shown<Window>()) goToFacility(building);
    return shown<Window>();
}

bool GuildWalk::learnSkill() {
    auto* window = facility<guild::SpellWindow>(kSkills);
    if (!window) return false;
    const auto offers = engine::testing::findAll<guild::SpellGoodsItem>(window->getOffers());
    engine::log("demo: guild skills: %zu offers, hall level %s, contribution %s", offers.size(),
                window->getLevelDigits() ? window->getLevelDigits()->getText().c_str() : "?",
                window->getContributionLabel()->getText().c_str());
    picture("skills");
    for (guild::SpellGoodsItem* offer : offers) {
        // An offer counts only if its button is both visible and enabled. The first such offer is
        // taken and the step returns, so one skill is learned per tour.
        if (!offer->getLearnButton()->isEnabled() || !offer->getLearnButton()->isVisible()) continue;
        engine::log("demo: learning \"%s\" (%s)", offer->getNameLabel()->getText().c_str(),
                    offer->getLevelLabel()->getText().c_str());
        press(offer->getLearnButton());
        return true;
    }
    engine::log("demo: no guild skill to learn");
    // Having nothing to learn is a normal outcome: true lets the tour go on to afterLearning,
    // which closes the window.
    return true;
}

bool GuildWalk::afterLearning() {
    auto* window = shown<guild::SpellWindow>();
    if (!window) return false;
    // A level above 0 in the first slot ends the wait. Otherwise it lasts until waited() reaches
    // 3, which also covers the cases where nothing was learned or the skill belongs to another
    // slot.
    if (dal::gGuild->spellLevels[0] == 0 && waited() < 3) return false;
    engine::log("demo: guild skill levels %u %u %u %u %u %u, contribution %u", unsigned{dal::gGuild->spellLevels[0]},
                unsigned{dal::gGuild->spellLevels[1]}, unsigned{dal::gGuild->spellLevels[2]},
                unsigned{dal::gGuild->spellLevels[3]}, unsigned{dal::gGuild->spellLevels[4]},
                unsigned{dal::gGuild->spellLevels[5]}, ownContribution());
    picture("skill-learned");
    // Closing brings the home back, and openMall needs the home's rows to reach the next facility.
    closeByButton(window);
    return true;
}

bool GuildWalk::openMall() {
    auto* mall = facility<guild::MallWindow>(kMall);
    if (!mall) return false;
    engine::log("demo: guild mall at level %s, contribution %s", mall->getLevelDigits()->getText().c_str(),
                mall->getContributionLabel()->getText().c_str());
    picture("mall");
    return true;
}

bool GuildWalk::buyGoods() {
    auto* mall = shown<guild::MallWindow>();
    if (!mall) return false;
    for (guild::GoodsItem* goods : engine::testing::findAll<guild::GoodsItem>(mall->getPageView())) {
        // Goods without a usable buy button are skipped; the first one that can be bought opens
        // the dialog, and the break keeps it to a single purchase.
        if (!goods->getBuyButton()->isVisible() || !goods->getBuyButton()->isEnabled()) continue;
        press(goods->getBuyButton());
        break;
    }
    auto* dialog = shown<guild::BuyWindow>();
    // The dialog is expected right after the press. Without one the step does not wait but marks
    // the purchase as not made, otherwise afterPurchase would wait for an answer to a request that
    // was not sent.
    if (!dialog) {
        engine::log("demo: nothing the guild mall sells at its level");
        bought_ = kNothingBought;
        return true;
    }
    engine::log("demo: buying \"%s\" for %s contribution", dialog->getSlot()->itemTpl ? dialog->getSlot()->itemTpl->name.c_str() : "?",
                dialog->getTotalLabel()->getText().c_str());
    picture("mall-buy");
    // Registered before the confirm button is pressed, so that even an immediate answer finds its
    // listener.
    dal::gGuild->guildBuyEvent.once(shared::bind_observer(&GuildWalk::onBought, this, observer_));
    press(dialog->getConfirmButton());
    return true;
}

// The answer is an unsigned byte, 0 to 255, and is kept in an int, so it can't be confused with
// the two negative markers: -1 while waiting and -2 for nothing bought.
void GuildWalk::onBought(std::uint8_t result) { bought_ = result; }

bool GuildWalk::afterPurchase() {
    // Any value other than -1 lets the step through; -2 skips the log and picture of an answer but
    // still closes the mall.
    if (bought_ == kAwaitingPurchase) return false;
    if (bought_ != kNothingBought) {
        engine::log("demo: the guild mall answered %d, contribution %u", bought_, ownContribution());
        picture("mall-bought");
    }
    // The dialog lies over the mall and is closed first if it is still up.
    if (auto* dialog = shown<guild::BuyWindow>()) closeByButton(dialog);
    closeByButton(shown<guild::MallWindow>());
    return true;
}

bool GuildWalk::storeItem() {
    auto* window = facility<guild::WarehouseWindow>(kWarehouse);
    if (!window) return false;
    ui::bag::ItemSlot* cell = firstHeldCell(window->getBagPanel());
    if (!cell) {
        engine::log("demo: nothing in the bag to store");
        // With an empty bag the step counts as taken and storedItem_ is left untouched; the
        // warehouse window stays open until afterTaking closes it.
        return true;
    }
    TouchInput::tapNode(cell);
    auto* tip = shown<guild::WorehouseTip>();
    // The tap on the cell raises the tip whose button does the storing. If the tip is not up yet,
    // the next try taps the cell again.
    if (!tip) return false;
    // Taken from the cell before the press, since the item leaves this cell once it is stored. The
    // next two steps find it by this id wherever it lies.
    storedItem_ = cell->uid;
    engine::log("demo: warehouse of %u places: storing \"%s\"", unsigned{guild::ItemsPanel::capacity()},
                cell->itemTpl->name.c_str());
    picture("warehouse");
    press(tip->getButton());
    return true;
}

bool GuildWalk::takeItemBack() {
    auto* window = shown<guild::WarehouseWindow>();
    const entities::ItemInfo* item = dal::gBag->findItemByItemId(storedItem_);
    // Without an item there is nothing to take back and the step is done. With an item but no
    // window it waits.
    if (!window || !item) return !item;
    if (item->grid < kFirstStoreGrid) return false;  // the bag's answer is still coming
    engine::log("demo: stored in the warehouse's place %u, taking it back", unsigned{item->grid});
    picture("warehouse-stored");
    // Panel slots count from 0 while grids start at 200, hence the subtraction: an item at grid
    // 205 is tapped in slot 5.
    TouchInput::tapNode(window->getStorePanel()->findSlot(item->grid - kFirstStoreGrid));
    auto* tip = shown<guild::WorehouseTip>();
    if (!tip) return false;
    press(tip->getButton());
    return true;
}

bool GuildWalk::afterTaking() {
    auto* window = shown<guild::WarehouseWindow>();
    const entities::ItemInfo* item = dal::gBag->findItemByItemId(storedItem_);
    // Still in the warehouse while its grid is 200 or more; a lower grid means the bag has it
    // again. A missing window or item ends the wait too, so the tour does not hang on it.
    if (window && item && item->grid >= kFirstStoreGrid) return false;
    if (item) engine::log("demo: back in the bag's place %u", unsigned{item->grid});
    picture("warehouse-taken");
    closeByButton(window);
    return true;
}

bool GuildWalk::bless() {
    auto* altar = facility<guild::AltarWindow>(kAltar);
    if (!altar) return false;
    engine::log("demo: guild altar: %s, contribution %s, %s", altar->getRemainLabel()->getText().c_str(),
                altar->getContributionLabel()->getText().c_str(), altar->getCostLabel()->getText().c_str());
    picture("altar");
    // This starts the spin and ends the step; the result is watched in afterSpin.
    press(altar->getBlessButton());
    return true;
}

bool GuildWalk::afterSpin() {
    auto* altar = shown<guild::AltarWindow>();
    if (!altar) return false;
    // The ring slows to its prize; the receive button comes a little after.
    const bool stopped = altar->getTotalSteps() > 0 && altar->getSteps() == altar->getTotalSteps();
    if (!stopped || !altar->getReceiveButton()->isEnabled()) return false;
    const ui::guild::ItemSlot* prize = altar->getPrizeSlot();
    engine::log("demo: the altar's ring spun %d steps to its prize%s", altar->getSteps(),
                prize ? "" : " (none shown)");
    picture("altar-spun");
    // The prize is received before the altar closes, as the button belongs to that window.
    press(altar->getReceiveButton());
    closeByButton(altar);
    return true;
}

bool GuildWalk::showMembers() {
    auto* home = shown<guild::GuildInfoWindow>();
    if (!home) return false;
    // approve and readChronicle press buttons of this tab, so it is selected first and stays
    // selected until openCreation goes back to the home tab.
    home->getTabs()->setSelectTab(kMembersTab);
    engine::log("demo: guild members: %zu, %zu applications waiting", dal::gGuild->members.size(),
                dal::gGuild->verifyItems.size());
    picture("members");
    return true;
}

// The leader's approval window from the members tab, its first application agreed.
bool GuildWalk::approve() {
    auto* home = shown<guild::GuildInfoWindow>();
    if (!home) return false;
    if (!shown<guild::ApprovalWindow>()) press(home->getMembersTab()->getButton(guild::GuildMember::kApproval));
    auto* window = shown<guild::ApprovalWindow>();
    if (!window) return false;
    // The cast relies on this table's cells being ApprovalCell. Null means that no first row is
    // visible, which is treated as no application, and the tour moves on.
    auto* application = static_cast<guild::ApprovalCell*>(window->getTableView()->visibleCellAt(0));
    if (!application) {
        engine::log("demo: no application to approve");
        picture("approval");
        return true;
    }
    // Kept so that afterApproval can follow this one application, whatever others are waiting.
    applicant_ = application->getUid();
    engine::log("demo: approving \"%s\" (%s)", application->getNameLabel()->getText().c_str(),
                application->getLevelLabel()->getText().c_str());
    picture("approval");
    press(application->getAgreeButton());
    return true;
}

bool GuildWalk::afterApproval() {
    auto* window = shown<guild::ApprovalWindow>();
    const auto& applications = dal::gGuild->verifyItems;
    // The answer shows as this uid disappearing from the list. With applicants 7 and 9 and 7
    // approved, the step waits until 7 is gone, even though 9 remains.
    const bool waiting = std::any_of(applications.begin(), applications.end(),
                                     [this](const auto& application) { return application->uid == applicant_; });
    if (window && waiting) return false;
    engine::log("demo: %zu applications left, %zu members", dal::gGuild->verifyItems.size(), dal::gGuild->members.size());
    picture("approved");
    closeByButton(window);
    return true;
}

bool GuildWalk::readChronicle() {
    auto* home = shown<guild::GuildInfoWindow>();
    // The home is needed only to open the chronicle; once that window is up, the step goes on
    // without it.
    if (!shown<guild::StoryWindow>() && home) press(home->getMembersTab()->getButton(guild::GuildMember::kStory));
    auto* window = shown<guild::StoryWindow>();
    if (!window) return false;
    engine::log("demo: the guild's chronicle: %zu entries", dal::gGuild->guildStories.size());
    picture("chronicle");
    closeByButton(window);
    return true;
}

// The guild list and the founding window, as a player outside a guild sees them; nothing founded.
bool GuildWalk::openGuildList() {
    if (!shown<guild::GuildListWindow>()) guild::GuildListWindow::open();
    auto* list = shown<guild::GuildListWindow>();
    // An open window is not enough: its first row has to be there, which shows that the list has
    // been filled.
    if (!list || !list->getTable()->getTableView()->visibleCellAt(0)) return false;  // the search's answer
    engine::log("demo: the guild list: the server's guilds listed");
    picture("guild-list");
    return true;
}

bool GuildWalk::openCreation() {
    auto* list = shown<guild::GuildListWindow>();
    if (!list) return false;
    if (!shown<guild::CreateGuildWindow>()) press(list->getCreateButton());
    auto* create = shown<guild::CreateGuildWindow>();
    if (!create) return false;
    // The name is typed to show the filled form; the step then closes both windows without
    // pressing the founding button.
    engine::testing::typeText(create->getNameBox(), kFoundedName);
    engine::log("demo: founding a guild: \"%s\", %s, %s", create->getNameBox()->getText().c_str(),
                create->getLevelNeed()->getText().c_str(), create->getGoldNeed()->getText().c_str());
    picture("creation");
    create->closeWindow(false);
    list->closeWindow(false);
    // openStory looks for the hall's row in the home tab, so the tab is switched back from the
    // members here.
    if (auto* home = shown<guild::GuildInfoWindow>()) home->getTabs()->setSelectTab(kHomeTab);
    return true;
}

// The rankings stay open while the battle starts: they open its start window.
bool GuildWalk::openStory() {
    // The hall's row is pressed on each try, even if the previous press has already been made; the
    // step is over as soon as the rankings are found.
    if (!goToFacility(kHall)) return false;
    auto* ranking = shown<guild::story::RangeWindow>();
    if (!ranking) return false;
    engine::log("demo: guild battle rankings, state button \"%s\"", ranking->getStateButton()->getLabel()->getText().c_str());
    picture("story");
    // Sent after the rankings are known to be open, so the battle is requested once. The text goes
    // out unchanged, because the demo's script waits for exactly this line.
    engine::log("%s", kBattleRequest);
    PeerWait::expectPush();
    return true;
}

bool GuildWalk::enterBattle() {
    auto* start = shown<guild::story::StoryStart>();
    // This window comes from the battle's start rather than from a press of the tour, so the step
    // can do nothing but wait for it.
    if (!start) return false;
    engine::log("demo: the guild battle is on: its start window's go");
    picture("story-start");
    press(start->getGoButton());
    return true;
}

bool GuildWalk::inBattle() {
    // The layer is looked up only once the game scene has settled. A null overlay stands both for
    // the wrong scene and for a layer that has not been added yet.
    auto* overlay = sceneIs(scene::SCENE_GAME) ? shown<scene::game::guild::UIGuildStoryLayer>() : nullptr;
    if (!overlay) return false;
    engine::log("demo: in the guild battle's scene, fighting");
    picture("battle");
    return true;
}

bool GuildWalk::afterBattle() {
    // The notice is looked for after the return to the city, so a long battle simply keeps this
    // step waiting.
    auto* notice = sceneIs(scene::SCENE_MAIN) ? shown<guild::story::MessageGameOver>() : nullptr;
    // its text and button come a moment after the layer
    if (!notice || !notice->getTextLabel() || !notice->getConfirmButton()) return false;
    engine::log("demo: back in the city, the guild battle's end notice: \"%s\"", notice->getTextLabel()->getText().c_str());
    picture("battle-over");
    press(notice->getConfirmButton());
    return true;
}

bool GuildWalk::leaveGuild() {
    // The last step succeeds whether or not the home is still open, so the tour can end either
    // way.
    if (auto* home = shown<guild::GuildInfoWindow>()) closeByButton(home);
    return true;
}
