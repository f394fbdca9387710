#include "ui/bag/MessageTipMessage.h"

#include "dal/Bag.h"
#include "dal/Novice.h"
#include "ui/bag/MessageTip.h"

namespace ui::bag {

MessageTipMessage* MessageTipMessage::create() {
    auto* message = new MessageTipMessage();
    message->autorelease();
    return message;
}

MessageTipMessage::MessageTipMessage() { contextMask = 3; }

MessageTipMessage::~MessageTipMessage() = default;

void MessageTipMessage::onExecute() {
    const std::uint64_t itemId = dal::gBag->tipItemId;
    entities::ItemInfo* item = itemId != 0 ? dal::gBag->findItemByItemId(itemId) : nullptr;
    const bool worth = !MessageTip::live() && dal::gNovice->runningWeakNovice == dal::WEAK_NOVICE_NONE && item &&
                       dal::gBag->checkEquipTip(item) != 0;
    MessageTip* prompt = worth ? MessageTip::create(*this) : nullptr;
    if (!prompt) {
        finish();
        return;
    }
    prompt->show();
}

}  // namespace ui::bag
