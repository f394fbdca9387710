/*
 * Draws the bag's screens from made-up player data and saves each under a fixed name. writeAll()
 * loads the templates, starts the session and fills the shared dal state, then runs the drawing
 * methods, which all read that state, and finally takes everything down again. A drawing method
 * opens its window on the shared scene, runs frames on the test clock, saves the picture and
 * clears the scene for the next. Success is passed up as a bool.
 */
#include "BagGallery.h"

#include "GalleryScreen.h"

#include <utility>
#include <vector>

#include "dal/Bag.h"
#include "dal/Buff.h"
#include "dal/Character.h"
#include "dal/FrontServer.h"
#include "dal/Novice.h"
#include "dal/World.h"
#include "engine/Scene.h"
#include "entities/DropItem.h"
#include "entities/ItemInfo.h"
#include "entities/TemplateLoader.h"
#include "testing/TestClock.h"
#include "ui/TipInfo.h"
#include "ui/bag/BagItemTip.h"
#include "ui/bag/BagWindow.h"
#include "engine/MenuItemImage.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/ItemsPanel.h"
#include "ui/bag/MessageTip.h"
#include "ui/bag/MessageTipMessage.h"
#include "ui/bag/SellWindow.h"
#include "ui/bag/UseWindow.h"
#include "ui/bag/player/EquipmentPanel.h"
#include "ui/bag/player/PlayerWindow.h"
#include "ui/droplist/UIDropListBox.h"

namespace {

using engine::testing::TestClock;

// Grid, template, stack (0 for equipment).
struct Sample {
    // Index into the bag's grids; makeItem() also derives the uid from it.
    std::uint16_t grid;
    std::uint32_t tplid;
    std::uint16_t count;
};
// The drawing methods fetch grids 20, 22, 23 and 25 by number, and most use the item without a
// null check, so these rows must stay and their templates must exist.
const Sample Bag[] = {{1, 1002, 0}, {4, 1001, 0}, {20, 1005, 0}, {21, 1004, 0}, {22, 2001, 12}, {23, 2101, 3},
                      {24, 2302, 4}, {25, 1006, 0}, {26, 2002, 5}, {27, 100, 40}, {29, 1008, 0}};

// Returns a new item, or null when the template is unknown. The template decides between equipment
// and prop, and a count given for equipment is ignored. The uid is 500 plus the grid, so grid 22
// gets 522, and distinct grids give distinct uids.
entities::ItemInfo* makeItem(const Sample& sample) {
    const entities::ItemTpl* tpl = entities::gTemplate->findItemTpl(sample.tplid);
    if (!tpl) return nullptr;
    entities::ItemInfo* item = nullptr;
    if (tpl->toItemEquipTpl()) {
        item = new entities::ItemEquipInfo();
    } else {
        auto* prop = new entities::ItemPropInfo();
        prop->count = sample.count;
        item = prop;
    }
    item->tpl = tpl;
    item->grid = sample.grid;
    item->uid = 500u + sample.grid;
    return item;
}

}  // namespace

// Only a reference to the scene is kept, so the scene must outlive the gallery.
BagGallery::BagGallery(engine::Scene& on, Save save, std::function<void()> clear)
    : scene(on), saveScreen(std::move(save)), clearScene(std::move(clear)) {}

// Returns false before anything is set up when the templates do not parse. The templates are
// destroyed last because the items in the bag point into them.
bool BagGallery::writeAll() {
    if (!entities::TemplateLoader::getInstance()->parse()) return false;
    dal::FrontServer::getInstance();
    fillBag();
    const bool ok = drawEach(*this, {&BagGallery::bagTabs, &BagGallery::tipAndStackWindows, &BagGallery::playerWindow, &BagGallery::prompt, &BagGallery::dropList});
    clearScene();
    dal::FrontServer::destroyInstance();
    entities::TemplateLoader::destroyInstance();
    return ok;
}

// Writes through the dal globals without checking them, so they must exist by now. The templates
// must be loaded as well, since makeItem() looks them up.
void BagGallery::fillBag() {
    entities::PlayerPublicInfo& self = dal::gCharacter->selfInfo;
    self.nickname = "Ada";
    self.level = 26;
    self.profession = 1;
    self.vipLevel = 3;
    self.vipActive = true;
    self.guildId = 4;
    self.guildName = "Owls";
    self.rankLevel = 2;
    self.rankExperience = 40;
    self.property.score = 1860;
    dal::gCharacter->wallet.gold = 12500;
    dal::gCharacter->energy = 120;
    dal::gNovice->step = entities::FORCE_NOVICE_DONE;
    dal::gBag->openCount = 36;
    for (const Sample& sample : Bag) dal::gBag->grids[sample.grid] = makeItem(sample);
    dal::gBag->characterReady = true;
    dal::gBuff->buffs = {{1, 30, 3000}, {4, 12, 600}, {10, 150, 7200}};
}

bool BagGallery::bagTabs() {
    ui::bag::BagWindow::open(0);
    TestClock::runFrames(1);
    // The window just opened is expected to be the scene's last child; anything else there fails
    // the cast and the method.
    auto* bag = dynamic_cast<ui::bag::BagWindow*>(scene.getChildren().back());
    if (!bag) return false;
    bool ok = saveScreen("bag_equipment");
    bag->selectTab(1);
    // After one failed save the later ones are skipped, but the tab changes and the final clearing
    // still run.
    ok = ok && saveScreen("bag_property");
    bag->selectTab(2);
    ok = ok && saveScreen("bag_profile");
    // Returns to the first tab, so that the sell button is pressed with the equipment list
    // showing.
    bag->selectTab(0);
    bag->getItemsPanel()->getSellItem()->activate();
    ok = ok && saveScreen("bag_selling");
    clearScene();
    return ok;
}

bool BagGallery::tipAndStackWindows() {
    ui::bag::BagWindow::open(0);
    TestClock::runFrames(1);
    auto* bag = dynamic_cast<ui::bag::BagWindow*>(scene.getChildren().back());
    if (!bag) return false;
    ui::bag::ItemSlot* cell = bag->getItemsPanel()->findSlot(0);
    // The first slot only anchors the tip; the item described is the one in grid 20, fetched from
    // the bag itself.
    ui::TipInfo::show(cell, ui::bag::BagItemTip::create(*dal::gBag->findItemByGrid(20), false, true, nullptr), true,
                      true);
    TestClock::runFrames(1);
    bool ok = saveScreen("bag_item_tip");
    clearScene();
    // Grid 22 holds a stack of 12 and grid 23, used below, a stack of 3, so both windows have a
    // quantity to show. The scene is cleared in between to keep each window alone in its picture.
    ui::bag::SellWindow::open(*dal::gBag->findItemByGrid(22));
    TestClock::runFrames(1);
    ok = ok && saveScreen("bag_sell_window");
    clearScene();
    ui::bag::UseWindow::open(*dal::gBag->findItemByGrid(23));
    TestClock::runFrames(1);
    ok = ok && saveScreen("bag_use_window");
    clearScene();
    return ok;
}

bool BagGallery::playerWindow() {
    ui::bag::player::PlayerWindow::open(dal::gCharacter->selfInfo.uid);
    TestClock::runFrames(1);
    const bool ok = saveScreen("player_window");
    clearScene();
    return ok;
}

bool BagGallery::prompt() {
    // Resets the remembered item before the check, so an earlier prompt does not influence it. The
    // check must then accept the item in grid 25; a result of 0 means there is nothing to draw,
    // and the method fails.
    dal::gBag->tipItemId = 0;
    if (dal::gBag->checkEquipTip(dal::gBag->findItemByGrid(25)) == 0) return false;
    ui::bag::MessageTipMessage* message = ui::bag::MessageTipMessage::create();
    message->onExecute();
    // Moves the clock just past the delay, by 0.05 seconds, so that the prompt is due when the
    // next frame runs.
    TestClock::advance(ui::bag::MessageTip::ShowDelay + 0.05f);
    TestClock::runFrames(1);
    const bool ok = saveScreen("better_equipment_prompt");
    clearScene();
    return ok;
}

bool BagGallery::dropList() {
    // The rewards are built from templates and do not come from the bag, so they can include
    // template 1003, which no sample uses.
    const std::vector<entities::DropItem> rewards = {
        {entities::gTemplate->findItemTpl(1008), 1, 7}, {entities::gTemplate->findItemTpl(2001), 15, 7},
        {entities::gTemplate->findItemTpl(2302), 2, 7}, {entities::gTemplate->findItemTpl(1003), 1, 2}};
    ui::droplist::UIDropListBox::open(rewards, nullptr, ui::droplist::DROP_LIST_PICKUP);
    TestClock::runFrames(1);
    const bool ok = saveScreen("drop_list");
    clearScene();
    return ok;
}
