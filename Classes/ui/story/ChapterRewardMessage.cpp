/*
 * Shows the localized toast when executed and calls finish() right after requesting it, so
 * completion is not tied to how long the toast stays.
 */
#include "ui/story/ChapterRewardMessage.h"

#include "GameUtils.h"
#include "ui/TipText.h"

namespace ui::story {

ChapterRewardMessage* ChapterRewardMessage::create() { return engine::createAutoreleased<ChapterRewardMessage>(); }

bool ChapterRewardMessage::init() {
    contextMask = 1;
    return true;
}

void ChapterRewardMessage::onExecute() {
    ui::TipText::show(GameUtils::getLocalizedString("story.chapter_send"), 30, 2.5f, 0.6f);
    finish();
}

}  // namespace ui::story
