#include "ui/fb/FbMessage.h"

#include "FBInterface.h"
#include "dal/Novice.h"
#include "entities/HoroscopeTpl.h"
#include "entities/TemplateLoader.h"
#include "ui/TipBox.h"
#include "ui/fb/FbMessageNode.h"

namespace ui::fb {

namespace {

constexpr float kRaise = 30;

}  // namespace

FbMessage* FbMessage::create(std::uint32_t shareId, int contextMask) {
    return engine::createAutoreleased<FbMessage>(shareId, contextMask);
}

bool FbMessage::init(std::uint32_t id, int mask) {
    shareId = id;
    contextMask = mask;
    return true;
}

void FbMessage::onExecute() {
    share = entities::gTemplate ? entities::gTemplate->findFbShare(shareId) : nullptr;
    FbMessageNode* node = share ? FbMessageNode::create(this, *share) : nullptr;
    if (!node) {
        finish();
        return;
    }
    TipBox::confirm(node, shared::bind_observer(&FbMessage::confirm, this, observer), true, 0, false);
    node->setPositionY(node->getPositionY() + node->getContentSize().height / 2 + kRaise);
}

void FbMessage::confirm(TipBoxState state) {
    if (state != TIPBOX_STATE_CONFIRM || !share) return;
    FBInstance()->share(share->name.c_str(), share->caption.c_str(), share->description.c_str(), share->link.c_str(),
                        share->picture.c_str());
}

void FbMessage::finish() {
    if (done) return;
    if (shareId == kNicknameShare && dal::gNovice) {
        dal::gNovice->waitingQuestUpdate = false;
        dal::gNovice->stepEvent.trigger();
    }
    scene::MessageInterface::finish();
}

}  // namespace ui::fb
