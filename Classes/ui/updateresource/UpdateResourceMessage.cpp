/*
 * Runs as a queued message: init sets its context mask and clears done, and onExecute finishes in
 * the same call that asks for the window, even if open shows just a tip.
 */
#include "ui/updateresource/UpdateResourceMessage.h"

#include "ui/updateresource/UpdateResourceWindow.h"

namespace ui::updateresource {

namespace {

constexpr int kMainCityOnly = 1;

}  // namespace

UpdateResourceMessage* UpdateResourceMessage::create() { return engine::createAutoreleased<UpdateResourceMessage>(); }

bool UpdateResourceMessage::init() {
    contextMask = kMainCityOnly;
    done = false;
    return true;
}

void UpdateResourceMessage::onExecute() {
    UpdateResourceWindow::open();
    finish();
}

}  // namespace ui::updateresource
