/*
 * Decides at execution time whether to offer the card, then hands itself to the popup, which
 * finishes it on leaving; with no popup it finishes at once.
 */
#include "ui/vip/MessageVipTipMessage.h"

#include "dal/Bag.h"
#include "dal/Character.h"
#include "dal/Novice.h"
#include "ui/vip/MessageVipTip.h"

namespace ui::vip {

MessageVipTipMessage* MessageVipTipMessage::create() { return engine::createAutoreleased<MessageVipTipMessage>(); }

bool MessageVipTipMessage::init() {
    contextMask = 1;
    return true;
}

void MessageVipTipMessage::onExecute() {
    // Level 10 is the first to pass; level 9 still finishes without a popup.
    const bool offer = dal::gCharacter->selfInfo.level > 9 && dal::gBag->getBagItemCountByTplId(kCardItem) > 0 &&
                       dal::gNovice->runningWeakNovice == dal::WEAK_NOVICE_NONE &&
                       dal::gBag->findItemByTplid(kCardItem) != nullptr;
    MessageVipTip* popup = offer ? MessageVipTip::create(*this) : nullptr;
    if (!popup) {
        finish();
        return;
    }
    popup->show();
}

}  // namespace ui::vip
