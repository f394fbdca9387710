/*
 * Decides at its turn in the popup queue whether the weekly reminder appears, then finishes in the
 * same call, shown or not.
 */
#include "ui/vip/MessageWeekTipMessage.h"

#include "dal/Character.h"
#include "dal/Vip.h"
#include "engine/Clock.h"
#include "ui/vip/MessageWeekTip.h"

namespace ui::vip {

MessageWeekTipMessage* MessageWeekTipMessage::create() { return engine::createAutoreleased<MessageWeekTipMessage>(); }

bool MessageWeekTipMessage::init() {
    contextMask = 1;
    return true;
}

void MessageWeekTipMessage::onExecute() {
    // Level 9 fails and 10 passes; weeklyTime must be strictly earlier than now.
    const bool due = dal::gCharacter->selfInfo.level > 9 && dal::gCharacter->selfInfo.vipActive &&
                     dal::gVip->weeklyTime < engine::Clock::nowSeconds();
    if (due) {
        if (MessageWeekTip* reminder = MessageWeekTip::create()) reminder->show();
    }
    finish();
}

}  // namespace ui::vip
