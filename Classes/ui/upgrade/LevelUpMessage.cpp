#include "ui/upgrade/LevelUpMessage.h"

#include "dal/Subject.h"
#include "engine/Log.h"
#include "ui/upgrade/LevelUpWindow.h"
#include "ui/upgrade/TutorialHold.h"

namespace ui::upgrade {

namespace {

constexpr std::uint16_t kGiftStep = 5;
constexpr std::uint16_t kLastGiftLevel = 30;

}  // namespace

LevelUpMessage* LevelUpMessage::create(std::uint16_t level) {
    auto* message = new LevelUpMessage();
    message->level = level;
    message->contextMask = 3;
    message->autorelease();
    return message;
}

// A notice whose window cannot be built ends at once: the queue and the tutorial must not wait on it.
void LevelUpMessage::onExecute() {
    if (LevelUpWindow::open(this)) return;
    engine::log("level-up notice of level %u: its window could not be made, skipped", static_cast<unsigned>(level));
    end();
}

void LevelUpMessage::end() {
    finish();
    // A notice outliving the session (taken down with the engine) has no gift to wait for.
    if (!dal::gSubject) return releaseTutorialHold();
    const std::uint16_t claimed = dal::gSubject->levelGift;
    const bool giftFollows = level % kGiftStep == 0 && level <= kLastGiftLevel && claimed <= kLastGiftLevel - 1 &&
                             level >= claimed + kGiftStep;
    if (!giftFollows) releaseTutorialHold();
}

}  // namespace ui::upgrade
