/*
 * Lays out a title above a wrapped prompt and ties a queued message to the lifetime of the node.
 * The message is retained at the end of the setup and finished in the destructor, so the queue
 * entry ends when the node is destroyed.
 */
#include "ui/fb/FbMessageNode.h"

#include <algorithm>

#include "GameUtils.h"
#include "engine/Label.h"
#include "entities/HoroscopeTpl.h"
#include "ui/fb/FbMessage.h"

namespace ui::fb {

namespace {

constexpr float kFontSize = 20;
constexpr float kGap = 10;

}  // namespace

FbMessageNode* FbMessageNode::create(FbMessage* message, const entities::FbShareInfo& share) {
    auto* node = new FbMessageNode();
    if (!node->init() || !node->initWithInfo(message, share)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

FbMessageNode::~FbMessageNode() {
    // The message is null when init failed before it was taken over. finish comes before release,
    // because release may free the message.
    if (!message) return;
    message->finish();
    message->release();
}

bool FbMessageNode::initWithInfo(FbMessage* shown, const entities::FbShareInfo& share) {
    engine::Label* title = engine::Label::create(GameUtils::getLocalizedString("facebook_share"), "HelveticaNeue", kFontSize);
    const float width = std::max(kMinWidth, title->getContentSize().width);
    title->setAnchorPoint(engine::Point(0.5f, 1));
    title->setPosition(width / 2, 0);
    addChild(title);
    engine::Label* prompt = engine::Label::create(share.tips, "HelveticaNeue", kFontSize, engine::Size(width, 0),
                                                  engine::TextHAlignment::Center);
    prompt->setAnchorPoint(engine::Point(0.5f, 1));
    const float promptTop = -title->getContentSize().height - kGap;
    prompt->setPosition(width / 2, promptTop);
    addChild(prompt);
    // The texts hang down from y 0: a title 24 high and a prompt 48 high put promptTop at -34 and
    // give a height of 82.
    setContentSize(engine::Size(width, -promptTop + prompt->getContentSize().height));
    message = shown;
    if (message) message->retain();
    return true;
}

}  // namespace ui::fb
