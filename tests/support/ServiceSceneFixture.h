#pragma once

#include <string>
#include <vector>

#include "GameUtils.h"
#include "support/ServiceFixture.h"
#include "support/UiResources.h"
#include "ui/TipText.h"

namespace support {

// A logged-in session (ServiceFixture) with the common UI and a running scene, for window tests.
class ServiceSceneFixture : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        startUiScene();
    }
    void TearDown() override {
        stopUiScene();
        ServiceFixture::TearDown();
    }
    // The texts of the toasts shown since the record was last cleared.
    static std::vector<std::string> toasts() {
        std::vector<std::string> texts;
        for (const ui::TipText::Shown& shown : ui::TipText::shownRecord()) texts.push_back(shown.text);
        return texts;
    }
    static std::string localized(const char* key) { return GameUtils::getLocalizedString(key); }
};

}  // namespace support
