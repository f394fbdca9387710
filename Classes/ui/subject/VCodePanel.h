/*
 * Declares the gift-code form, a layer that is also the delegate of its own edit box, so typing
 * events and button presses arrive at the same object. A press leads to a request and its result
 * comes back later through onExchangeCallback.
 */
#pragma once

#include "dal/StatisticServer.h"
#include "engine/EditBoxDelegate.h"
#include "engine/Layer.h"
#include "shared/AutoObserver.h"

namespace engine {
class EditBox;
class Label;
class Object;
}  // namespace engine
namespace ui {
class Scale9Button;
}

namespace ui::subject {

// Redeems a 12-character gift code at the web hub; one request at a time.
class VCodePanel : public engine::Layer, public engine::EditBoxDelegate {
public:
    // Serves both as the typing limit and as the exact length a code must have before it is sent.
    static constexpr unsigned kCodeLength = 12;

    static VCodePanel* create();
    ~VCodePanel() override;

    bool init() override;
    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxReturn(engine::EditBox* box) override;

    void onMenuClick(engine::Object* sender);
    void onExchangeCallback(dal::StatisticServer::RC_vcode result);

    engine::EditBox* getEditBox() const { return editBox; }
    engine::Label* getHintLabel() const { return hintLabel; }
    Scale9Button* getExchangeButton() const { return exchangeButton; }
    // Asks the shared server object, so the answer can be true on a panel that has sent nothing
    // itself.
    bool isWaiting() const;

private:
    engine::Label* hintLabel = nullptr;
    engine::EditBox* editBox = nullptr;
    Scale9Button* exchangeButton = nullptr;
    shared::AutoObserver observer;
};

}  // namespace ui::subject
