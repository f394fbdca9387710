/*
 * Walks the bag as a chain of one-shot timers on its own node: each handler acts on one window,
 * logs it, takes a picture and schedules the next handler. The sale is the exception, since there
 * the wallet update event, not a timer, carries the walk on. A handler that lacks what it needs
 * ends the chain through finish(), which reports the outcome and takes the node off the scene.
 */
#include "BagWalk.h"

#include <algorithm>

#include "SceneWalk.h"
#include "TopOfScene.h"

#include "dal/Bag.h"
#include "dal/Character.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "entities/ItemInfo.h"
#include "entities/ItemTpl.h"
#include "scene/Monitor.h"
#include "ui/Button.h"
#include "ui/Scale9Button.h"
#include "ui/ScrollLabel.h"
#include "ui/TipBox.h"
#include "ui/bag/BagWindow.h"
#include "ui/bag/EquipmentPanel.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/MessageTip.h"
#include "ui/bag/MessageTipMessage.h"
#include "ui/bag/SellWindow.h"
#include "ui/bag/player/EquipmentPanel.h"
#include "ui/bag/player/PlayerWindow.h"

namespace {

// The walk counts on a wearable ring in this grid and a stack in the next one; without them it
// ends in showPrompt() or sellStack().
constexpr std::uint16_t RingGrid = 20;
constexpr std::uint16_t StackGrid = 21;
constexpr int SoldPieces = 3;
constexpr std::uint32_t OtherPlayer = 302;

ui::BaseWindow* openWindow(ui::WindowsType kind) { return scene::Monitor::getInstance()->getWindowByType(kind); }

}  // namespace

BagWalk* BagWalk::create() { return engine::createAutoreleased<BagWalk>(); }

void BagWalk::start(const std::string& screenshots, const Done& done) {
    screenshots_ = screenshots;
    // Stored before the scene is checked, because finish() reports through done_ and the caller
    // would otherwise never hear of a missing scene.
    done_ = done;
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) return finish("no scene for the bag");
    running->addChild(this);
    scheduleOnce(&BagWalk::openBag, 0.2f);
}

void BagWalk::openBag(float) {
    ui::bag::BagWindow::open(0);
    auto* bag = dynamic_cast<ui::bag::BagWindow*>(openWindow(ui::WINDOW_BAG));
    if (!bag) return finish("the bag did not open");
    // Grids before FirstBagGrid are left out of the count, and empty grids hold null, so the
    // predicate counts occupied bag cells only.
    const auto held = std::count_if(dal::gBag->grids.begin() + dal::Bag::FirstBagGrid, dal::gBag->grids.end(),
                                    [](auto* item) { return item; });
    engine::log("demo: bag open: %u cells, %d items in them", static_cast<unsigned>(dal::gBag->openCount),
                static_cast<int>(held));
    picture("bag");
    bag->closeWindow(false);
    scheduleOnce(&BagWalk::showPrompt, 0.2f);
}

void BagWalk::showPrompt(float) {
    const entities::ItemInfo* ring = dal::gBag->findItemByGrid(RingGrid);
    // A result of zero means the ring is not worth proposing, so no prompt is raised and the walk
    // ends.
    if (!ring || dal::gBag->checkEquipTip(ring) == 0) return finish("nothing better to wear");
    ui::bag::MessageTipMessage::create()->onExecute();
    scheduleOnce(&BagWalk::pressPrompt, 0.3f);
}

void BagWalk::pressPrompt(float) {
    ui::bag::MessageTip* prompt = ui::bag::MessageTip::live();
    if (!prompt || !prompt->getButton()) return finish("no better-equipment prompt");
    engine::log("demo: the prompt proposes item %llu", static_cast<unsigned long long>(prompt->getItemId()));
    picture("prompt");
    prompt->getButton()->activate(nullptr);
    // The wait is derived from the window's own flight time plus half a second, so that the item
    // has normally landed when afterFlight() looks.
    scheduleOnce(&BagWalk::afterFlight, ui::bag::BagWindow::FlySeconds + 0.5f);
}

void BagWalk::afterFlight(float) {
    auto* bag = dynamic_cast<ui::bag::BagWindow*>(openWindow(ui::WINDOW_BAG));
    if (!bag) return finish("the bag did not open from the prompt");
    // The slot can be missing or empty; both are logged as "nothing" and the walk still goes on.
    const ui::bag::ItemSlot* ring = bag->getEquipmentPanel()->getItemSlot(entities::EQUIP_POSITION_RING_1);
    engine::log("demo: worn from the prompt: %s, the flight %s", ring && ring->itemTpl ? ring->itemTpl->name.c_str() : "nothing",
                bag->isWearing() ? "still running" : "landed");
    picture("worn");
    bag->closeWindow(false);
    scheduleOnce(&BagWalk::sellStack, 0.2f);
}

void BagWalk::sellStack(float) {
    const entities::ItemInfo* stack = dal::gBag->findItemByGrid(StackGrid);
    if (!stack) return finish("no stack to sell");
    ui::bag::SellWindow::open(*stack);
    auto* window = topOfScene<ui::bag::SellWindow>();
    if (!window) return finish("the sell window did not open");
    // Set before the log line, which reads the amount and the total back from the window instead
    // of repeating the constant.
    window->getWheel()->setPublicNodePos(SoldPieces);
    engine::log("demo: selling %d of %s for %llu gold", window->getWheel()->getValue(), stack->tpl->name.c_str(),
                static_cast<unsigned long long>(window->getTotal()));
    picture("sell");
    // Subscribed before the confirm button is pressed, so that an update arriving at once is not
    // missed. It is a one-time subscription, so later wallet changes do not start the last part of
    // the walk again.
    dal::gCharacter->infoUpdateEvent.once(shared::bind_observer(&BagWalk::onWallet, this, observer_));
    window->getConfirmButton()->activate(nullptr);
    scheduleOnce(&BagWalk::confirmSale, 0.1f);
}

void BagWalk::confirmSale(float) {
    // The box is optional: with none on top nothing is pressed. Nothing is scheduled from here
    // either, as onWallet() continues the walk.
    if (ui::TipBox* box = topOfScene<ui::TipBox>()) box->getConfirmButton()->activate(nullptr);
}

void BagWalk::onWallet() {
    // Looked up afresh because the sale may have changed or emptied the grid; an empty one is
    // logged as 0 left.
    const entities::ItemInfo* stack = dal::gBag->findItemByGrid(StackGrid);
    engine::log("demo: sold: gold now %u, %u left in the stack", dal::gCharacter->wallet.gold,
                stack && stack->toItemPropInfo() ? static_cast<unsigned>(stack->toItemPropInfo()->count) : 0u);
    picture("sold");
    scheduleOnce(&BagWalk::showPlayer, 0.1f);
}

void BagWalk::showPlayer(float) {
    ui::bag::player::PlayerWindow::open(OtherPlayer);
    // Half a second is given for the player's record to arrive; logPlayer() checks once and ends
    // the walk if there is none.
    scheduleOnce(&BagWalk::logPlayer, 0.5f);
}

void BagWalk::logPlayer(float) {
    auto* window = topOfScene<ui::bag::player::PlayerWindow>();
    if (!window || !window->getEquipmentPanel()->hasRecord()) return finish("no record of the other player");
    const ui::bag::player::EquipmentPanel* panel = window->getEquipmentPanel();
    engine::log("demo: player %u: %zu stars worn, stamp %s", OtherPlayer, panel->starsInUse().size(),
                panel->getStampButton()->isEnabled() ? "open" : "closed");
    picture("player");
    window->closeWindow(false);
    finish("bag walked");
}

void BagWalk::picture(const char* name) {
    // The counter moves only when pictures are wanted, so the first file is number 1.
    if (!screenshots_.empty()) SceneWalk::saveNumbered(screenshots_, "bag", ++pictures_, name);
}

void BagWalk::finish(const char* outcome) {
    if (!done_) return;
    // Moved to a local first, because removeFromParent() may drop the last reference to this node;
    // after that line only the local is touched.
    Done done = std::move(done_);  // called once
    removeFromParent();
    done(outcome);
}
